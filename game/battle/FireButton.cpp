/*
 * Turns a touch that begins on the button into a fire press on the scope, and claims that touch
 * even when acting is barred or there is no scope.
 */
#include "game/battle/FireButton.h"

#include "game/battle/Battlefield.h"
#include "game/battle/Scope.h"

FireButton* FireButton::createWithFrame(eng::SpriteFrame* frame, Battlefield& battlefield) {
    return createFromFrame(new FireButton, frame, battlefield);
}

bool FireButton::touchBegan(eng::Touch& touch) {
    if (!containsTouchLocation(touch))
        return false;
    if (mayAct())
        if (Scope* scope = battlefield->scope())
            scope->pressFire();
    return true;
}
