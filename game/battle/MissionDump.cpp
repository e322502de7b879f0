/*
 * Builds one JSON object from the shared mission globals and from the HUD, the scope view and the
 * battlefield, each reached through g_global(). A block is skipped while its pointer is null, so a
 * reader must expect its keys to be absent and not null.
 */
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
    json["g_enemySetAI"] = g_enemySetAI;
    json["g_GameDunIndex"] = g_GameDunIndex;
    json["g_creatRzNum"] = g_creatRzNum;
    const Global* g = g_global();
    if (const GameLayer* hud = g->m_pGameLayer) {
        json["playerHealth"] = static_cast<double>(hud->playerHealth);
        json["missionClock"] = hud->missionClock;
        json["helpStep"] = hud->helpStep;
        // The pointer is tested first, so a panel that does not exist is reported as false and the
        // key stays present.
        json["revivePanel"] = hud->revivePanel && hud->revivePanel->isVisible();
        json["pausePanel"] = hud->pausePanel && hud->pausePanel->isVisible();
    }
    if (const FireLayer* scope = g->m_pFireLayer) {
        json["scopeOpen"] = scope->isVisible();
        json["shellState"] = scope->shellState;
        json["breathHeld"] = scope->breathHeld;
    }
    if (const ScreenLayer* field = g->m_pScreenLayer) {
        json["liveEnemies"] = field->liveEnemies;
        json["enemiesToSpawn"] = field->enemiesToSpawn;
        // Where the view over the battlefield stands: sliding and tilting move it.
        json["fieldX"] = static_cast<double>(field->position().x);
        json["fieldY"] = static_cast<double>(field->position().y);
        // The battlefield point under the cross-hair while the scope is open.
        if (field->isScopeOpen()) {
            // The scope counts as open from the start of the zoom, so during those 0.2 s the
            // position, and the aim worked out from it, are still moving.
            const eng::Vec2 aim = FireLayer::aimPointOn(field->position());
            json["aimX"] = static_cast<double>(aim.x);
            json["aimY"] = static_cast<double>(aim.y);
        }
        eng::Json list = eng::Json::array();
        // Hostages share this list with the soldiers; kind tells them apart.
        for (const eng::RefPtr<Enemy>& e : field->getArrayForEnemy()) {
            const eng::Rect head = e->sprite->GetFrameCollideFromIndex(0);
            eng::Json entry = eng::Json::object();
            entry["kind"] = e->kind;
            entry["hitPoints"] = e->hitPoints;
            entry["action"] = e->action;
            entry["slot"] = e->slot;
            entry["headX"] = static_cast<double>(head.midX());
            entry["headY"] = static_cast<double>(head.midY());
            list.push_back(std::move(entry));
        }
        // With no figures standing this is an empty array, not a missing key.
        json["enemies"] = std::move(list);
    }
    return json;
}
