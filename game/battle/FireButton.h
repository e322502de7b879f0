// The fire button of the scope: every press fires one shot.
#pragma once

#include "game/battle/ScopeControl.h"

class FireButton : public ScopeControl {
public:
    static FireButton* createWithFrame(eng::SpriteFrame* frame, Battlefield& battlefield);

    bool touchBegan(eng::Touch& touch) override;

protected:
    FireButton() = default;
};
