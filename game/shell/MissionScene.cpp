#include "game/shell/MissionScene.h"

#include "engine/assets/SpriteFrameCache.h"
#include "game/shell/Navigation.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/StarterRifle.h"
#include "game/shell/StoreNotices.h"

MissionScene::MissionScene(SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings) {}

MissionScene::~MissionScene() {
    removeAllChildren(true);
}

MissionScene* MissionScene::create(SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new MissionScene(progress, settings), [](MissionScene* s) { return s->init(); });
}

bool MissionScene::init() {
    if (!Scene::init())
        return false;
    frameCache = &eng::SpriteFrameCache::instance();
    // The mission's atlases are held while the mission lasts: its effects look frames up at any
    // time. The gear check has had them decoded already.
    atlasUses_.emplace_back("inFram.plist");
    ++progress_.missionsEntered;
    // Before the scope and the HUD read what is carried: a broke player is never sent in
    // with a weapon that cannot fire.
    carryStarterRifleWhenStuck(progress_);
    // The battlefield's first soldiers are made before the HUD exists, and the endless
    // mission's hit points grow with this mission's kills: they must not start from the
    // count the previous mission left behind.
    settings_.endlessKills = 0;
    startMission(*this);
    schedule(
        "store", [this](float) { tellStoreTrouble(this, progress_, settings_); }, kStoreTroubleBeatSeconds);
    // Loaded by the battlefield.
    atlasUses_.emplace_back("game_ui.plist");
    return true;
}
