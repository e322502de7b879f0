/*
 * Starts a mission on its host and finds its parts again later. One Mission object is shared by
 * the host and the three layers, which are created first and only then introduced to one another.
 * The lookups go from a scene to its host and give null for any other scene.
 */
#include "game/battle/MissionLayers.h"

#include "engine/core/Director.h"
#include "game/battle/Battlefield.h"
#include "game/battle/Hud.h"
#include "game/battle/Mission.h"
#include "game/battle/Scope.h"
#include "game/shell/ChildOf.h"
#include "game/shell/MissionScene.h"

void addMissionLayers(MissionScene& host, SavedProgress& progress, RunSettings& settings) {
    const eng::RefPtr<Mission> mission = Mission::make();
    host.mission = mission;
    // Added in this order so that the scope view draws over the battlefield at the same z.
    Battlefield* battlefield = Battlefield::create(host, *mission, progress, settings);
    if (battlefield)
        host.addChild(battlefield, MissionScene::kBattlefieldZ);
    Scope* scope = Scope::create(host, *mission, progress, settings);
    if (scope)
        host.addChild(scope, MissionScene::kScopeZ);
    Hud* hud = Hud::create(host, *mission, progress, settings);
    if (hud)
        host.addChild(hud, MissionScene::kHudZ);
    // Connecting waits until all three creations have been tried, because each layer is given
    // pointers to the other two; one that failed to be created is passed on as null.
    if (battlefield)
        battlefield->connect(scope, hud);
    if (scope)
        scope->connect(battlefield, hud);
    if (hud)
        hud->connect(battlefield, scope);
}

Mission* missionOf(const MissionScene& host) {
    return dynamic_cast<Mission*>(host.mission.get());
}

Battlefield* battlefieldOn(const eng::Scene* scene) {
    return childOf<Battlefield>(dynamic_cast<const MissionScene*>(scene));
}

Battlefield* runningBattlefield() {
    return battlefieldOn(eng::Director::instance().runningScene());
}
