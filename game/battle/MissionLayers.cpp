#include "game/battle/MissionLayers.h"

#include "game/battle/FireLayer.h"
#include "game/battle/GameLayer.h"
#include "game/battle/Mission.h"
#include "game/battle/ScreenLayer.h"
#include "game/shell/InScene.h"

void addMissionLayers(InScene& host) {
    const eng::RefPtr<Mission> mission = Mission::make();
    host.mission = mission;
    // Added in this order so that the scope view draws over the battlefield at the same z.
    if (ScreenLayer* battlefield = ScreenLayer::create(*mission))
        host.addChild(battlefield, InScene::kBattlefieldZ);
    if (FireLayer* scope = FireLayer::create(*mission))
        host.addChild(scope, InScene::kScopeZ);
    if (GameLayer* hud = GameLayer::create(*mission))
        host.addChild(hud, InScene::kHudZ);
}

Mission* missionOf(const InScene& host) {
    return dynamic_cast<Mission*>(host.mission.get());
}
