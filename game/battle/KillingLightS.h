// The fire button of the scope: every press fires one shot.
#pragma once

#include "game/battle/KillingControl.h"

class KillingLightS : public KillingControl {
public:
    static KillingLightS* KillingLightWithBatchNode(eng::SpriteFrame* frame, ScreenLayer& battlefield);

    bool touchBegan(eng::Touch& touch) override;

protected:
    KillingLightS() = default;
};
