// The aiming-mode chooser: tilt the phone or slide a finger. Shown at the start of the first
// mission's help and from the pause panel; choosing resumes the director and closes it.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class MenuItem;
class Sprite;
} // namespace eng

class ModeLayer : public eng::Layer {
public:
    static ModeLayer* create();
    ~ModeLayer() override;
    bool init() override;

    // Tilt aiming.
    virtual void setZhong();
    // Slide aiming.
    virtual void setHua();

    static constexpr int kTilt = 0;
    static constexpr int kSlide = 1;

    eng::Sprite* modeBack = nullptr;
    eng::MenuItem* tiltItem = nullptr;
    eng::MenuItem* slideItem = nullptr;

protected:
    ModeLayer();

private:
    void choose(int mode);
};
