#include "game/battle/GamePause.h"

#include "game/battle/Enemy.h"
#include "game/battle/FireLayer.h"
#include "game/battle/GameLayer.h"
#include "game/battle/ScreenLayer.h"

namespace {

// The battlefield's links to the HUD and the scope are cleared as they go, so a call after the
// HUD removed itself touches only what still lives.
template <class Fn> void forEachMissionObject(ScreenLayer& battlefield, Fn&& fn) {
    for (const eng::RefPtr<Enemy>& enemy : battlefield.getArrayForEnemy())
        if (enemy)
            fn(enemy.get());
    fn(&battlefield);
    if (GameLayer* hud = battlefield.hud())
        fn(hud);
    if (FireLayer* scope = battlefield.scope())
        fn(scope);
}

} // namespace

void pauseGameLayer(ScreenLayer& battlefield) {
    forEachMissionObject(battlefield, [](eng::Node* node) { node->pauseSchedulerAndActions(); });
}

void resumeGameLayer(ScreenLayer& battlefield) {
    forEachMissionObject(battlefield, [](eng::Node* node) { node->resumeSchedulerAndActions(); });
}
