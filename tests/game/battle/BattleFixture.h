// The world the mission tests run in: the real game launched headless from program-start
// progress, then a mission host built for a chosen level and star row, stepped frame by frame.
// Helpers reach the mission's screens through the registry, aim the scope at a figure's boxes
// and set money the way a save would hold it.
#pragma once

#include "GameFixture.h"

#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "game/battle/BattleState.h"
#include "game/battle/Battlefield.h"
#include "game/battle/Enemy.h"
#include "game/battle/Hud.h"
#include "game/battle/Mission.h"
#include "game/battle/MissionLayers.h"
#include "game/battle/Scope.h"
#include "game/shell/GameTables.h"
#include "game/shell/MissionScene.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/RunState.h"
#include "game/spx/SPX_Sprite.h"

#include <algorithm>
#include <string>
#include <vector>

class BattleFixture : public GameFixture {
protected:
    void SetUp() override {
        resetProgressGlobals();
        resetRunState();
        launch();
    }

    // Builds the mission host for `level` played at `stars` and lets its first frame run. The
    // clock's first second is then 59 frames away.
    void startMission(int level, int stars = 1, int aimingMode = 1) {
        runSettings().level = level;
        savedProgress().levelStars[level] = stars;
        savedProgress().aimMode = aimingMode;
        eng::Director::instance().replaceScene(MissionScene::create(savedProgress(), runSettings()));
        step();
        ASSERT_NE(host(), nullptr);
        audio().takeEffectLog();
    }

    static eng::AudioEngine& audio() { return eng::AudioEngine::instance(); }
    static bool played(const std::vector<std::string>& log, const std::string& name) {
        return std::find(log.begin(), log.end(), name) != log.end();
    }
    // The mission on show and its layers, as its host wired them.
    static MissionScene* host() {
        return dynamic_cast<MissionScene*>(eng::Director::instance().runningScene());
    }
    static Battlefield* field() { return battlefieldOn(host()); }
    static Scope* scope() { return field() ? field()->scope() : nullptr; }
    static Hud* hud() { return field() ? field()->hud() : nullptr; }
    static Mission& mission() { return *missionOf(*host()); }
    static std::vector<Enemy*> enemies() {
        std::vector<Enemy*> out;
        for (const auto& e : field()->enemyList())
            out.push_back(e.get());
        return out;
    }
    static std::vector<Enemy*> soldiers() {
        std::vector<Enemy*> out;
        for (Enemy* e : enemies())
            if (!e->isHostage())
                out.push_back(e);
        return out;
    }
    static void setMoney(int amount) {
        savedProgress().money = amount;
        sealMoneyBalance(savedProgress());
    }

    // The centre of box `box` of the figure's current frame, in battlefield points.
    static eng::Vec2 boxCentre(const Enemy* enemy, int box) {
        const eng::Rect r = enemy->sprite->GetFrameCollideFromIndex(box);
        return {r.midX(), r.midY()};
    }
    // Opens the scope, waits out the zoom and puts battlefield point `at` under the cross-hair.
    void aimAt(eng::Vec2 at) {
        if (!scope()->isVisible()) {
            field()->raiseScope({400, 240});
            step(13);
        }
        field()->setPosition(400 - at.x * Battlefield::kScopeScale, 240 - at.y * Battlefield::kScopeScale);
    }
    // Aims at the box and fires once the bolt is ready; the shot is on the current frame.
    void shootAt(const Enemy* enemy, int box) {
        aimAt(boxCentre(enemy, box));
        ASSERT_TRUE(stepUntil([] { return scope()->shellState == Scope::kShellReady; }, 120));
        aimAt(boxCentre(enemy, box));
        scope()->pressFire();
    }
};
