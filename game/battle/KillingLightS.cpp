/*
 * Passes a press inside the control's box to the scope's bt_FireDown(), and claims the touch even
 * while the demonstration blocks the action.
 */
#include "game/battle/KillingLightS.h"

#include "game/battle/FireLayer.h"
#include "game/shell/Global.h"

KillingLightS* KillingLightS::KillingLightWithBatchNode(eng::SpriteFrame* frame) {
    return createFromFrame(new KillingLightS, frame);
}

bool KillingLightS::touchBegan(eng::Touch& touch) {
    if (!containsTouchLocation(touch))
        return false;
    if (mayAct())
        if (FireLayer* scope = g_global()->m_pFireLayer)
            scope->bt_FireDown();
    return true;
}
