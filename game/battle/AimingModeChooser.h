// The aiming-mode chooser: tilt the phone or slide a finger. Shown at the start of the first
// mission's help and from the pause panel; choosing closes it. Opened from the help it
// resumes the director; opened over the pause panel it hands back to the paused panel.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class MenuItem;
class Sprite;
} // namespace eng

struct SavedProgress;

class Battlefield;
class AimingModeChooser : public eng::Layer {
    // The progress the screen reads and changes; it outlives every screen.
    SavedProgress& progress_;

public:
    // `battlefield`: the mission's, whose tilt input the choice switches (null: none to switch).
    static AimingModeChooser* create(Battlefield* battlefield, SavedProgress& progress);
    ~AimingModeChooser() override;
    bool init() override;

    // Tilt aiming.
    virtual void chooseTilt();
    // Slide aiming.
    virtual void chooseSlide();

    static constexpr int kTilt = 0;
    static constexpr int kSlide = 1;

    eng::Sprite* panelSprite = nullptr;
    eng::MenuItem* tiltItem = nullptr;
    eng::MenuItem* slideItem = nullptr;
    // Set when the chooser opens over the pause panel: the mission stays paused under the
    // panel until the player resumes it there.
    bool keepsPause = false;

protected:
    AimingModeChooser(Battlefield* battlefield, SavedProgress& progress)
        : progress_(progress), battlefield_(battlefield) {}

private:
    Battlefield* battlefield_;
    void choose(int mode);
};
