/*
 * Drags the battlefield from positions remembered in touchBegan; touchMoved works only while
 * dragging is set, and touchEnded clears it.
 */
#include "game/battle/SlideControl.h"

#include "game/battle/Battlefield.h"

SlideControl* SlideControl::createWithFrame(eng::SpriteFrame* frame, Battlefield& battlefield) {
    return createFromFrame(new SlideControl, frame, battlefield);
}

bool SlideControl::touchBegan(eng::Touch& touch) {
    const eng::Vec2 at = touch.location;
    if (!(at.x < kAreaWidth && at.y < kAreaHeight))
        return false;
    // A touch in the corner is claimed even when no drag may start.
    if (mayAct() && battlefield) {
        touchStartX = static_cast<int>(at.x);
        touchStartY = static_cast<int>(at.y);
        viewStartX = static_cast<int>(battlefield->positionX());
        viewStartY = static_cast<int>(battlefield->positionY());
        dragging = true;
    }
    return true;
}

void SlideControl::touchMoved(eng::Touch& touch) {
    if (!dragging || !battlefield)
        return;
    const eng::Vec2 at = touch.location;
    // Measured from the start of the drag, so rounding does not build up: a finger going from 100
    // to 120 moves a view at -1300 to -1340.
    battlefield->setPosition(static_cast<float>(viewStartX) + kDragFactor * (touchStartX - at.x),
                             static_cast<float>(viewStartY) + kDragFactor * (touchStartY - at.y));
}

void SlideControl::touchEnded(eng::Touch&) {
    dragging = false;
}
