/*
 * Plans taps, drags, back presses and pauses as steps in a queue, from which each play() call
 * sends one to the engine. Slide touches and tilt readings bypass the queue and go out at once, so
 * aiming can go on while a tap is being played. The last place of a finger that is down is kept
 * for clear() to cancel it there.
 */
#include "game/autoplay/Fingers.h"

#include "engine/base/Clock.h"
#include "engine/host/AutoPlayer.h"
#include "engine/input/InputReceivers.h"

namespace autoplay {

namespace {
using Phase = eng::PlayerHands::Phase;
void touch(Phase phase, int finger, eng::Vec2 at) {
    eng::playerHands().touch(phase, finger, at);
}
} // namespace

void Fingers::tap(eng::Vec2 at, int framesBefore) {
    wait(framesBefore);
    steps_.push_back({{Event::Kind::Down, at}});
    steps_.push_back({{Event::Kind::Up, at}});
}

// Takes eight steps: down, six evenly spaced moves, up. From y 200 to y 260 the moves land on 210,
// 220 and so on to 260, so the finger is already at `to` when it lifts.
void Fingers::drag(eng::Vec2 from, eng::Vec2 to) {
    constexpr int kMoves = 6;
    steps_.push_back({{Event::Kind::Down, from}});
    for (int i = 1; i <= kMoves; ++i) {
        const float t = static_cast<float>(i) / kMoves;
        steps_.push_back({{Event::Kind::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}}});
    }
    steps_.push_back({{Event::Kind::Up, to}});
}

void Fingers::pressBack() {
    steps_.push_back({{Event::Kind::Back, {}}});
}

// An empty step still uses up one play() call and keeps busy() true, which holds back whatever is
// planned after it.
void Fingers::wait(int frames) {
    for (int i = 0; i < frames; ++i)
        steps_.emplace_back();
}

void Fingers::slideTo(eng::Vec2 at) {
    if (slideDown_) {
        touch(Phase::Moved, kSlideFinger, at);
    } else {
        // Set only by the first touch, so slideStart() stays fixed while the finger moves.
        slideStart_ = at;
        touch(Phase::Began, kSlideFinger, at);
    }
    slideDown_ = at;
}

void Fingers::liftSlide() {
    if (!slideDown_)
        return;
    touch(Phase::Ended, kSlideFinger, *slideDown_);
    slideDown_.reset();
}

void Fingers::tilt(double x, double y, double z) {
    eng::playerHands().tilt({x, y, z, eng::currentClock().nowSeconds()});
}

void Fingers::play() {
    if (steps_.empty())
        return;
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    for (const Event& e : step) {
        switch (e.kind) {
        case Event::Kind::Down:
            touch(Phase::Began, kTapFinger, e.at);
            tapDown_ = e.at;
            break;
        case Event::Kind::Move:
            touch(Phase::Moved, kTapFinger, e.at);
            tapDown_ = e.at;
            break;
        case Event::Kind::Up:
            touch(Phase::Ended, kTapFinger, e.at);
            tapDown_.reset();
            break;
        case Event::Kind::Back:
            eng::playerHands().back();
            break;
        }
    }
}

void Fingers::clear() {
    // A touch cut short is cancelled, not ended: nothing it was on is pressed, and no touch stays
    // down in the dispatcher.
    if (tapDown_)
        touch(Phase::Cancelled, kTapFinger, *tapDown_);
    if (slideDown_)
        touch(Phase::Cancelled, kSlideFinger, *slideDown_);
    tapDown_.reset();
    slideDown_.reset();
    steps_.clear();
}

} // namespace autoplay
