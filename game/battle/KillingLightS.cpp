/*
 * Passes a press on the button to the scope as a shot; while the help runs, the press is still
 * claimed but fires nothing.
 */
#include "game/battle/KillingLightS.h"

#include "game/battle/FireLayer.h"
#include "game/battle/ScreenLayer.h"

KillingLightS* KillingLightS::KillingLightWithBatchNode(eng::SpriteFrame* frame, ScreenLayer& battlefield) {
    return createFromFrame(new KillingLightS, frame, battlefield);
}

bool KillingLightS::touchBegan(eng::Touch& touch) {
    if (!containsTouchLocation(touch))
        return false;
    if (mayAct())
        if (FireLayer* scope = battlefield->scope())
            scope->bt_FireDown();
    return true;
}
