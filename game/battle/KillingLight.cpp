#include "game/battle/KillingLight.h"

#include "game/battle/FireLayer.h"
#include "game/shell/Global.h"

KillingLight* KillingLight::KillingLightWithBatchNode(eng::SpriteFrame* frame) {
    return createFromFrame(new KillingLight, frame);
}

bool KillingLight::touchBegan(eng::Touch& touch) {
    if (!containsTouchLocation(touch))
        return false;
    if (mayAct())
        if (FireLayer* scope = g_global()->m_pFireLayer)
            scope->bt_HuxiDonw();
    return true;
}

void KillingLight::touchEnded(eng::Touch&) {
    // Also when the press itself was swallowed by the demonstration: letting go is harmless then.
    if (FireLayer* scope = g_global()->m_pFireLayer)
        scope->bt_HuxiUp();
}
