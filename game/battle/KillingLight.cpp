#include "game/battle/KillingLight.h"

#include "game/battle/FireLayer.h"
#include "game/battle/ScreenLayer.h"

KillingLight* KillingLight::KillingLightWithBatchNode(eng::SpriteFrame* frame, ScreenLayer& battlefield) {
    return createFromFrame(new KillingLight, frame, battlefield);
}

bool KillingLight::touchBegan(eng::Touch& touch) {
    if (!containsTouchLocation(touch))
        return false;
    if (mayAct())
        if (FireLayer* scope = battlefield->scope())
            scope->bt_HuxiDonw();
    return true;
}

void KillingLight::touchEnded(eng::Touch&) {
    // Also when the press itself was swallowed by the demonstration: letting go is harmless then.
    if (FireLayer* scope = battlefield->scope())
        scope->bt_HuxiUp();
}
