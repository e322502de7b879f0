#include "game/battle/MissionDump.h"

#include "game/battle/BattleState.h"
#include "game/battle/Enemy.h"
#include "game/battle/FireLayer.h"
#include "game/battle/GameLayer.h"
#include "game/battle/ScreenLayer.h"
#include "game/shell/Global.h"
#include "game/spx/SPX_Sprite.h"

eng::Json missionStateEntries() {
    eng::Json json = eng::Json::object();
    json.set("g_enemySetAI", g_enemySetAI);
    json.set("g_GameDunIndex", g_GameDunIndex);
    json.set("g_creatRzNum", g_creatRzNum);
    const Global* g = g_global();
    if (const GameLayer* hud = g->m_pGameLayer) {
        json.set("playerHealth", static_cast<double>(hud->playerHealth));
        json.set("missionClock", hud->missionClock);
        json.set("helpStep", hud->helpStep);
        json.set("revivePanel", hud->revivePanel && hud->revivePanel->isVisible());
        json.set("pausePanel", hud->pausePanel && hud->pausePanel->isVisible());
    }
    if (const FireLayer* scope = g->m_pFireLayer) {
        json.set("scopeOpen", scope->isVisible());
        json.set("shellState", scope->shellState);
        json.set("breathHeld", scope->breathHeld);
    }
    if (const ScreenLayer* field = g->m_pScreenLayer) {
        json.set("liveEnemies", field->liveEnemies);
        json.set("enemiesToSpawn", field->enemiesToSpawn);
        // Where the view over the battlefield stands: sliding and tilting move it.
        json.set("fieldX", static_cast<double>(field->position().x));
        json.set("fieldY", static_cast<double>(field->position().y));
        // The battlefield point under the cross-hair while the scope is open.
        if (field->isScopeOpen()) {
            const eng::Vec2 aim = FireLayer::aimPointOn(field->position());
            json.set("aimX", static_cast<double>(aim.x));
            json.set("aimY", static_cast<double>(aim.y));
        }
        eng::Json list = eng::Json::array();
        for (const eng::RefPtr<Enemy>& e : field->getArrayForEnemy()) {
            const eng::Rect head = e->sprite->GetFrameCollideFromIndex(0);
            eng::Json entry = eng::Json::object();
            entry.set("kind", e->kind);
            entry.set("hitPoints", e->hitPoints);
            entry.set("action", e->action);
            entry.set("slot", e->slot);
            entry.set("headX", static_cast<double>(head.midX()));
            entry.set("headY", static_cast<double>(head.midY()));
            list.push(std::move(entry));
        }
        json.set("enemies", std::move(list));
    }
    return json;
}
