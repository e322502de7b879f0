#include "game/battle/GamePause.h"

#include "game/battle/Battlefield.h"
#include "game/battle/Enemy.h"
#include "game/battle/Hud.h"
#include "game/battle/Scope.h"

namespace {

// The battlefield's links to the HUD and the scope are cleared as they go, so a call after the
// HUD removed itself touches only what still lives.
template <class Fn> void forEachMissionObject(Battlefield& battlefield, Fn&& fn) {
    for (const eng::RefPtr<Enemy>& enemy : battlefield.enemyList())
        if (enemy)
            fn(enemy.get());
    fn(&battlefield);
    if (Hud* hud = battlefield.hud())
        fn(hud);
    if (Scope* scope = battlefield.scope())
        fn(scope);
}

} // namespace

void pauseMission(Battlefield& battlefield) {
    forEachMissionObject(battlefield, [](eng::Node* node) { node->pauseSchedulerAndActions(); });
}

void resumeMission(Battlefield& battlefield) {
    forEachMissionObject(battlefield, [](eng::Node* node) { node->resumeSchedulerAndActions(); });
}
