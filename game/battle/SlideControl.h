// The slide control of slide aiming: a drag that begins in the lower-left 300 x 200 corner of
// the screen (whatever the sprite's size) moves the battlefield opposite to the finger at twice
// its distance, so the fixed cross-hair follows the finger.
#pragma once

#include "game/battle/ScopeControl.h"

class SlideControl : public ScopeControl {
public:
    static SlideControl* createWithFrame(eng::SpriteFrame* frame, Battlefield& battlefield);

    bool touchBegan(eng::Touch& touch) override;
    void touchMoved(eng::Touch& touch) override;
    void touchEnded(eng::Touch& touch) override;

    static constexpr float kAreaWidth = 300;
    static constexpr float kAreaHeight = 200;
    static constexpr int kDragFactor = 2;

    bool dragging = false;
    int touchStartX = 0, touchStartY = 0;
    int viewStartX = 0, viewStartY = 0;

protected:
    SlideControl() = default;
};
