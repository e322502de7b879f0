/*
 * Sends a built-in player's touches, tilts and back presses to the director's dispatchers, through
 * a replaceable object that hosts can swap for their own.
 */
#include "engine/host/AutoPlayer.h"

#include "engine/core/Director.h"
#include "engine/input/InputReceivers.h"
#include "engine/input/TouchDispatcher.h"

namespace eng {

namespace {
PlayerHands g_directHands;
// Not owned: hands set by a host must outlive their use, or be replaced with null first.
PlayerHands* g_hands = &g_directHands;
} // namespace

void PlayerHands::touch(Phase phase, int finger, Vec2 at) {
    TouchDispatcher& touches = Director::instance().touchDispatcher();
    // Each call carries a single finger, so several fingers take several calls with different ids.
    const std::vector<TouchPoint> points{{finger, at}};
    switch (phase) {
    case Phase::Began:
        touches.touchesBegan(points);
        break;
    case Phase::Moved:
        touches.touchesMoved(points);
        break;
    case Phase::Ended:
        touches.touchesEnded(points);
        break;
    case Phase::Cancelled:
        touches.touchesCancelled(points);
        break;
    }
}

void PlayerHands::tilt(const Acceleration& reading) {
    Director::instance().accelerometerDispatcher().deliver(reading);
}

void PlayerHands::back() {
    Director::instance().keypadDispatcher().deliverBack();
}

PlayerHands& playerHands() {
    return *g_hands;
}

void setPlayerHands(PlayerHands* hands) {
    g_hands = hands ? hands : &g_directHands;
}

} // namespace eng
