/*
 * Registers a sprite for targeted touches while it is on stage and gives touch buttons built on it
 * a hit test and mayAct, which refuses while the help runs or no HUD is there.
 */
#include "game/battle/KillingControl.h"

#include "engine/core/Director.h"
#include "game/battle/GameLayer.h"
#include "game/battle/ScreenLayer.h"

KillingControl::~KillingControl() {
    eng::Director::instance().touchDispatcher().removeReceiver(
        static_cast<eng::TargetedTouchReceiver*>(this));
}

void KillingControl::onEnter() {
    eng::Sprite::onEnter();
    eng::Director::instance().touchDispatcher().addTargetedReceiver(this, kTouchPriority, true);
}

void KillingControl::onExit() {
    eng::Director::instance().touchDispatcher().removeReceiver(
        static_cast<eng::TargetedTouchReceiver*>(this));
    eng::Sprite::onExit();
}

eng::Rect KillingControl::rect() const {
    const eng::Vec2 anchor = anchorPointInPoints();
    const eng::Size size = textureRect().size;
    return {-anchor.x, -anchor.y, size.width, size.height};
}

bool KillingControl::containsTouchLocation(const eng::Touch& touch) const {
    // Both sides are measured from the anchor: for an 80 by 60 picture anchored at its centre, a
    // touch at {10, 10} becomes {-30, -20}, inside a rectangle that starts at {-40, -30}.
    const eng::Vec2 local = convertToNodeSpace(touch.location) - anchorPointInPoints();
    return rect().contains(local);
}

bool KillingControl::mayAct() const {
    const GameLayer* hud = battlefield->hud();
    return hud && !hud->isHelpRunning();
}
