// The hold-breath button of tilt aiming: breath is held from the press until the finger lifts.
#pragma once

#include "game/battle/ScopeControl.h"

class BreathButton : public ScopeControl {
public:
    static BreathButton* createWithFrame(eng::SpriteFrame* frame, Battlefield& battlefield);

    bool touchBegan(eng::Touch& touch) override;
    void touchEnded(eng::Touch& touch) override;

protected:
    BreathButton() = default;
};
