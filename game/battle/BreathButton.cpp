#include "game/battle/BreathButton.h"

#include "game/battle/Battlefield.h"
#include "game/battle/Scope.h"

BreathButton* BreathButton::createWithFrame(eng::SpriteFrame* frame, Battlefield& battlefield) {
    return createFromFrame(new BreathButton, frame, battlefield);
}

bool BreathButton::touchBegan(eng::Touch& touch) {
    if (!containsTouchLocation(touch))
        return false;
    if (mayAct())
        if (Scope* scope = battlefield->scope())
            scope->holdBreath();
    return true;
}

void BreathButton::touchEnded(eng::Touch&) {
    // Also when the press itself was swallowed by the demonstration: letting go is harmless then.
    if (Scope* scope = battlefield->scope())
        scope->releaseBreath();
}
