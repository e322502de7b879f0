#include "game/battle/GamePause.h"

#include "game/battle/Enemy.h"
#include "game/battle/FireLayer.h"
#include "game/battle/GameLayer.h"
#include "game/battle/ScreenLayer.h"
#include "game/shell/Global.h"

namespace {

// Slots whose screen is gone are empty (each mission screen clears its own slot), so a call
// outside a mission, or after the HUD removed itself, touches only what still lives.
template <class Fn> void forEachMissionObject(Fn&& fn) {
    Global* g = g_global();
    if (ScreenLayer* battlefield = g->m_pScreenLayer) {
        for (const eng::RefPtr<Enemy>& enemy : battlefield->getArrayForEnemy())
            if (enemy)
                fn(enemy.get());
        fn(battlefield);
    }
    if (g->m_pGameLayer)
        fn(g->m_pGameLayer);
    if (g->m_pFireLayer)
        fn(g->m_pFireLayer);
}

} // namespace

void pauseGameLayer() {
    forEachMissionObject([](eng::Node* node) { node->pauseSchedulerAndActions(); });
}

void resumeGameLayer() {
    forEachMissionObject([](eng::Node* node) { node->resumeSchedulerAndActions(); });
}
