// What the two result screens share: a touch blocker over the frozen mission, the mission's
// battlefield picture as the background, a title that lands from three times its size, and a
// short shake of the whole screen once it has landed.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class MenuItem;
class Sprite;
} // namespace eng

struct RunSettings;
struct SavedProgress;

class ResultScreen : public eng::Layer {
public:
    // The shake starts: the screen jumps about for this many frames.
    virtual void startShake();
    void update(float dt) override;

    static constexpr int kShakeFrames = 20;

    int shakeFrames = 0;

protected:
    ResultScreen(SavedProgress& progress, RunSettings& settings) : progress_(progress), settings_(settings) {}
    // Blocker and background; call first in init().
    void openScreen();
    // The title picture, landing and then starting the shake; it plays the result's sound
    // ("<soundPrefix>0.mp3": the fanfare of a win, the sting of a loss).
    eng::Sprite* landTitle(const char* frame, eng::Vec2 at, const char* soundPrefix);
    // A button from atlas frames, anchored at its bottom centre.
    static eng::MenuItem* bottomButton(const char* normal, const char* selected, std::function<void()> action,
                                       eng::Vec2 at);

    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;
};
