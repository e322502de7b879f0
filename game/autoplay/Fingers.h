// The built-in player's hands: touches, tilt and the back key, planned as a short list of steps
// and given to the engine's dispatchers one step before each frame, as a player's fingers
// would (a tap is a touch down before one frame and its end before the next).
#pragma once

#include "engine/base/Geometry.h"

#include <deque>
#include <optional>
#include <vector>

namespace autoplay {

class Fingers {
public:
    Fingers() = default;
    ~Fingers() { clear(); }
    Fingers(const Fingers&) = delete;
    Fingers& operator=(const Fingers&) = delete;

    // The fingers: one that taps buttons, one that stays on the slide area while aiming.
    static constexpr int kTapFinger = 0;
    static constexpr int kSlideFinger = 1;

    // A tap at `at`, after `framesBefore` frames.
    void tap(eng::Vec2 at, int framesBefore = 0);
    // A drag of the tapping finger from `from` to `to` over a few frames.
    void drag(eng::Vec2 from, eng::Vec2 to);
    void pressBack();
    // Lets frames pass before the next planned step.
    void wait(int frames);

    // Puts the slide finger down at `at` (where a drag begins), or moves it there when it is
    // down already; both before the coming frame.
    void slideTo(eng::Vec2 at);
    void liftSlide();
    bool isSliding() const { return slideDown_.has_value(); }
    eng::Vec2 slideStart() const { return slideStart_; }
    eng::Vec2 slidePosition() const { return slideDown_.value_or(eng::Vec2{}); }

    // An accelerometer reading, delivered at once.
    void tilt(double x, double y, double z = -1.0);

    // Whether steps are planned for the coming frames.
    bool busy() const { return !steps_.empty(); }
    // Gives the events of the next step to the dispatchers; call once before each frame.
    void play();
    // Drops what is planned and takes every finger off the screen.
    void clear();

private:
    struct Event {
        enum class Kind { Down, Move, Up, Back } kind = Kind::Down;
        eng::Vec2 at;
    };
    using Step = std::vector<Event>;

    std::deque<Step> steps_;
    std::optional<eng::Vec2> tapDown_;
    std::optional<eng::Vec2> slideDown_;
    eng::Vec2 slideStart_;
};

} // namespace autoplay
