/*
 * Builds one JSON object from the running scene and changes nothing in the mission. The three g_
 * keys are written in every case, as false, 0 and 0 when there is no mission. The other groups
 * depend on the battlefield being found, since the HUD and the scope are reached through it; a
 * group whose layer is absent is left out rather than filled with defaults.
 */
#include "game/battle/MissionDump.h"

#include "engine/core/Director.h"
#include "game/battle/Battlefield.h"
#include "game/battle/Enemy.h"
#include "game/battle/Hud.h"
#include "game/battle/Mission.h"
#include "game/battle/MissionLayers.h"
#include "game/battle/Scope.h"
#include "game/shell/MissionScene.h"
#include "game/spx/SPX_Sprite.h"

eng::Json missionStateEntries() {
    eng::Json json = eng::Json::object();
    const auto* host = dynamic_cast<const MissionScene*>(eng::Director::instance().runningScene());
    const Mission* mission = host ? missionOf(*host) : nullptr;
    json["g_enemySetAI"] = mission && mission->alerted;
    json["g_GameDunIndex"] = mission ? mission->shield : 0;
    json["g_creatRzNum"] = mission ? mission->hostages : 0;
    const Battlefield* battlefield = battlefieldOn(host);
    if (const Hud* hud = battlefield ? battlefield->hud() : nullptr) {
        json["playerHealth"] = static_cast<double>(hud->mission().health);
        json["missionClock"] = hud->mission().clock;
        json["helpStep"] = hud->helpStep;
        // A panel that has not been built reads as false, the same as a hidden one.
        json["revivePanel"] = hud->revivePanel && hud->revivePanel->isVisible();
        json["pausePanel"] = hud->pausePanel && hud->pausePanel->isVisible();
    }
    if (const Scope* scope = battlefield ? battlefield->scope() : nullptr) {
        json["scopeOpen"] = scope->isVisible();
        json["shellState"] = scope->shellState;
        json["breathHeld"] = scope->breathHeld;
    }
    if (const Battlefield* field = battlefield) {
        json["liveEnemies"] = field->mission().liveEnemies;
        json["enemiesToSpawn"] = field->mission().enemiesToSpawn;
        // Where the view over the battlefield stands: sliding and tilting move it.
        json["fieldX"] = static_cast<double>(field->position().x);
        json["fieldY"] = static_cast<double>(field->position().y);
        // The battlefield point under the cross-hair while the scope is open.
        if (field->isScopeOpen()) {
            // Worked out from the field's position alone, so the point moves whenever the view
            // slides or tilts. With the scope closed both keys are absent.
            const eng::Vec2 aim = Scope::aimPointOn(field->position());
            json["aimX"] = static_cast<double>(aim.x);
            json["aimY"] = static_cast<double>(aim.y);
        }
        eng::Json list = eng::Json::array();
        for (const eng::RefPtr<Enemy>& e : field->enemyList()) {
            // Collision box 0 serves as the head; its centre is reported, the point farthest from
            // the box's edges.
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
        // Written even when nobody is standing, so a reader finds an empty array rather than a
        // missing key.
        json["enemies"] = std::move(list);
    }
    return json;
}
