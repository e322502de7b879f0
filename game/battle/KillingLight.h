// The hold-breath button of tilt aiming: breath is held from the press until the finger lifts.
#pragma once

#include "game/battle/KillingControl.h"

class KillingLight : public KillingControl {
public:
    static KillingLight* KillingLightWithBatchNode(eng::SpriteFrame* frame, ScreenLayer& battlefield);

    bool touchBegan(eng::Touch& touch) override;
    void touchEnded(eng::Touch& touch) override;

protected:
    KillingLight() = default;
};
