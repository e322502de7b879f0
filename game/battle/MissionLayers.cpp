#include "game/battle/MissionLayers.h"

#include "engine/core/Director.h"
#include "game/battle/FireLayer.h"
#include "game/battle/GameLayer.h"
#include "game/battle/Mission.h"
#include "game/battle/ScreenLayer.h"
#include "game/shell/ChildOf.h"
#include "game/shell/InScene.h"

void addMissionLayers(InScene& host, SavedProgress& progress) {
    const eng::RefPtr<Mission> mission = Mission::make();
    host.mission = mission;
    // Added in this order so that the scope view draws over the battlefield at the same z.
    ScreenLayer* battlefield = ScreenLayer::create(host, *mission, progress);
    if (battlefield)
        host.addChild(battlefield, InScene::kBattlefieldZ);
    FireLayer* scope = FireLayer::create(host, *mission, progress);
    if (scope)
        host.addChild(scope, InScene::kScopeZ);
    GameLayer* hud = GameLayer::create(host, *mission, progress);
    if (hud)
        host.addChild(hud, InScene::kHudZ);
    if (battlefield)
        battlefield->connect(scope, hud);
    if (scope)
        scope->connect(battlefield, hud);
    if (hud)
        hud->connect(battlefield, scope);
}

Mission* missionOf(const InScene& host) {
    return dynamic_cast<Mission*>(host.mission.get());
}

ScreenLayer* battlefieldOn(const eng::Scene* scene) {
    return childOf<ScreenLayer>(dynamic_cast<const InScene*>(scene));
}

ScreenLayer* runningBattlefield() {
    return battlefieldOn(eng::Director::instance().runningScene());
}
