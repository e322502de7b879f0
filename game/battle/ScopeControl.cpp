/*
 * Registers the control for touches as it enters the scene and removes it as it leaves, and offers
 * derived controls a hit test and a check on whether they may act.
 */
#include "game/battle/ScopeControl.h"

#include "engine/core/Director.h"
#include "game/battle/Battlefield.h"
#include "game/battle/Hud.h"

ScopeControl::~ScopeControl() {
    eng::Director::instance().touchDispatcher().removeReceiver(
        static_cast<eng::TargetedTouchReceiver*>(this));
}

void ScopeControl::onEnter() {
    eng::Sprite::onEnter();
    eng::Director::instance().touchDispatcher().addTargetedReceiver(this, kTouchPriority, true);
}

void ScopeControl::onExit() {
    eng::Director::instance().touchDispatcher().removeReceiver(
        static_cast<eng::TargetedTouchReceiver*>(this));
    eng::Sprite::onExit();
}

eng::Rect ScopeControl::rect() const {
    // A 100 x 60 frame anchored at its centre gives (-50, -30, 100, 60). containsTouchLocation
    // subtracts the same anchor, so a touch on the lower-left corner becomes (-50, -30) and both
    // sides agree.
    const eng::Vec2 anchor = anchorPointInPoints();
    const eng::Size size = textureRect().size;
    return {-anchor.x, -anchor.y, size.width, size.height};
}

bool ScopeControl::containsTouchLocation(const eng::Touch& touch) const {
    const eng::Vec2 local = convertToNodeSpace(touch.location) - anchorPointInPoints();
    return rect().contains(local);
}

bool ScopeControl::mayAct() const {
    const Hud* hud = battlefield->hud();
    return hud && !hud->isHelpRunning();
}
