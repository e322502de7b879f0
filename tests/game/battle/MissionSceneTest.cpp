// The mission host: its layers and their order, what building it counts, and the registry
// slots of its screens.
#include "BattleFixture.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include "game/battle/GamePause.h"
#include "game/shell/FrontEndScene.h"

namespace {

class MissionSceneTest : public BattleFixture {};

TEST_F(MissionSceneTest, BuildsBattlefieldScopeAndHudInThatOrder) {
    startMission(1);
    const auto& layers = host()->children();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0], field());
    EXPECT_EQ(layers[1], scope());
    EXPECT_EQ(layers[2], hud());
    EXPECT_EQ(field()->zOrder(), 0);
    EXPECT_EQ(scope()->zOrder(), 0);
    EXPECT_EQ(hud()->zOrder(), 15);
    EXPECT_FALSE(scope()->isVisible());
    EXPECT_TRUE(missingAssets().empty()) << missingAssets().front();
}

TEST_F(MissionSceneTest, EachMissionEnteredIsCounted) {
    const int before = savedProgress().missionsEntered;
    startMission(1);
    startMission(2);
    EXPECT_EQ(savedProgress().missionsEntered, before + 2);
}

// The HUD leaves before the rest of its mission: the layers it was wired to forget it, and
// freezing and thawing the mission then touch only what still lives.
TEST_F(MissionSceneTest, TheLayersForgetTheHudThatLeft) {
    startMission(1);
    Battlefield* battlefield = field();
    Scope* view = scope();
    ASSERT_NE(hud(), nullptr);
    ASSERT_EQ(view->hud(), hud());
    hud()->removeFromParent(true);
    step();
    EXPECT_EQ(battlefield->hud(), nullptr);
    EXPECT_EQ(view->hud(), nullptr);
    pauseMission(*battlefield);
    resumeMission(*battlefield);
}

TEST_F(MissionSceneTest, ASlotKeepsNamingTheNewerScreen) {
    startMission(1);
    Battlefield* first = field();
    eng::RefPtr<Battlefield> older(first);
    startMission(2);
    Battlefield* second = field();
    ASSERT_NE(first, second);
    older.reset(); // the old battlefield dies after the new one took the slot
    step();
    EXPECT_EQ(field(), second);
}

TEST_F(MissionSceneTest, PauseFreezesEnemiesBattlefieldHudAndScopeAndResumeThawsThem) {
    startMission(1);
    auto& scheduler = eng::Director::instance().scheduler();
    std::vector<eng::Node*> frozen{field(), hud(), scope()};
    for (Enemy* e : enemies())
        frozen.push_back(e);
    pauseMission(*field());
    for (eng::Node* n : frozen)
        EXPECT_TRUE(scheduler.isTargetPaused(n));
    const int clock = mission().clock;
    step(120);
    EXPECT_EQ(mission().clock, clock);
    resumeMission(*field());
    for (eng::Node* n : frozen)
        EXPECT_FALSE(scheduler.isTargetPaused(n));
    step(60);
    EXPECT_EQ(mission().clock, clock - 1);
}

} // namespace
