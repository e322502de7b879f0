// The built-in player's hands in a page: what the player touches, tilts and presses is handed
// to the page (its `sniperPlayerHand` function), which performs it as the browser's own input
// (a test does it with the browser's emulated touches and device motion). Each is pending until
// its event comes back through the browser; the host runs no frame while one is.
#pragma once

#include "engine/host/AutoPlayer.h"

namespace eng {

class PageHands final : public PlayerHands {
public:
    void touch(Phase phase, int finger, Vec2 at) override;
    void tilt(const Acceleration& reading) override;
    void back() override;

    // The browser's events as they arrive.
    void touchArrived() { settle(touches_); }
    void tiltArrived() { settle(tilts_); }
    void backArrived() { settle(backs_); }
    // The page could not perform one (a move to where the finger already is makes no event).
    void dropped();

    bool waiting() const { return touches_ + tilts_ + backs_ > 0; }
    // Counts a frame callback spent waiting; gives up on what is pending after a while, so a lost
    // event cannot stop the game for good (counted in lost()).
    void waitedOneTick();
    int lost() const { return lost_; }
    int performed() const { return performed_; }

private:
    void settle(int& pending);

    int touches_ = 0, tilts_ = 0, backs_ = 0;
    int waitedTicks_ = 0;
    int lost_ = 0;
    int performed_ = 0;
};

} // namespace eng
