// Effects and dialogs inside a running mission: the cartridge case and the scope view's bolt,
// the combo lapsing, and the mission's money dialogs.
#include "EffectFixture.h"

#include "engine/core/Director.h"
#include "engine/scene/MenuItem.h"
#include "game/battle/Battlefield.h"
#include "game/battle/Hud.h"
#include "game/battle/MissionLayers.h"
#include "game/battle/Scope.h"
#include "game/shell/BattleEffects.h"
#include "game/shell/Dialog.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameTables.h"
#include "game/shell/MissionScene.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

namespace {

// Runs effects and dialogs inside a live mission scene, where they act on the scope, the HUD and
// the player's money. Setup launches the game, swaps in a level 1 mission, steps until it is the
// running scene and keeps raw pointers to it and its scope, which hold only while that scene runs.
// The money tests set a balance, open a dialog, activate its yes button, step a frame and then
// look at the progress and the notices on show.
class EffectMissionTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        runSettings().level = 1;
        eng::Director::instance().replaceScene(MissionScene::create(savedProgress(), runSettings()));
        step(2);
        mission = dynamic_cast<MissionScene*>(runningScene());
        ASSERT_NE(mission, nullptr);
        ASSERT_EQ(runningScene(), mission);
        scope = battlefieldOn(mission)->scope();
        ASSERT_NE(scope, nullptr);
        // Drops the sounds logged while the mission started, so a test sees only its own.
        audio().takeEffectLog();
    }
    // The balance is written first and sealed second, so the seal is made with the new amount in
    // place.
    static void setMoney(int amount) {
        savedProgress().money = amount;
        sealMoneyBalance(savedProgress());
    }
    // The dialog is looked up in the scene after it is shown, and callers use the result at once
    // without a null check.
    Dialog* open(int id) {
        showDialog(mission, savedProgress(), runSettings(), "text", id);
        return findOne<Dialog>();
    }
    // Picks notices by effect id and ignores their parent, so tests that care where a notice hangs
    // check that themselves.
    std::vector<EffectSprite*> noMoneyNotices() const {
        std::vector<EffectSprite*> out;
        for (EffectSprite* sprite : find<EffectSprite>())
            if (sprite->effectId == SpriteEffectId::kNoMoney)
                out.push_back(sprite);
        return out;
    }

    MissionScene* mission = nullptr;
    Scope* scope = nullptr;
};

TEST_F(EffectMissionTest, TheCaseHoldsTheBoltFromEjectionUntilItLands) {
    ASSERT_EQ(scope->shellState, Scope::kShellReady);
    BattleEffects* shell = BattleEffects::create(savedProgress(), BattleEffectId::kShell, {640, 70}, 0.3f);
    scope->addChild(shell);
    // No frame has been stepped yet, so making and adding the case is enough to mark the bolt as
    // busy.
    EXPECT_EQ(scope->shellState, Scope::kShellFlying);
    // y = 70 + 15n - 0.4n(n + 1): -41.8 after 43 frames, -62 after 44.
    step(43);
    EXPECT_EQ(scope->shellState, Scope::kShellFlying);
    EXPECT_TRUE(holds(scope, shell));
    step(1);
    // The landing height lies between the two worked values: at -41.8 the case still flies, at -62
    // it is removed and the scope's state moves on in the same frame.
    EXPECT_FALSE(holds(scope, shell));
    EXPECT_EQ(scope->shellState, Scope::kShellLanded); // the scope is closed, so the bolt stays open
}

TEST_F(EffectMissionTest, TheComboLapses280FramesAfterTheLastKill) {
    Combo& combo = scope->mission().combo;
    ASSERT_EQ(countComboKill(combo), 1);
    // The lapse is pinned to one frame: 279 steps keep the count at 1 and the 280th clears it.
    step(279);
    EXPECT_EQ(combo.count, 1);
    step(1);
    EXPECT_EQ(combo.count, 0);
}

TEST_F(EffectMissionTest, RepairWithoutTheMoneyShowsOneNoticeOnTheMission) {
    setMoney(0);
    // Ownership and the carried index are set together so that they agree on gun 1.
    savedProgress().gunOwnership[0] = OWN_HAVE;
    savedProgress().gunOwnership[1] = OWN_CARRIED;
    savedProgress().carriedGun = 1; // the starter rifle would mend for nothing
    savedProgress().gunCondition[savedProgress().carriedGun] = 0;
    open(DialogId::kRepairGun)->yesButton->activate();
    step();
    const auto notices = noMoneyNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->parent(), mission);
    EXPECT_GE(notices[0]->zOrder(), 10);
    EXPECT_EQ(mission->children().back(), notices[0]) << "over everything left on the mission";
    EXPECT_FLOAT_EQ(savedProgress().gunCondition[savedProgress().carriedGun], 0);
    // While it shows, another refusal adds none.
    open(DialogId::kRepairGun)->yesButton->activate();
    // The first notice has been up for only a frame or so, far less than its 65-frame life, so it
    // still blocks a second.
    step();
    EXPECT_EQ(noMoneyNotices().size(), 1u);
}

TEST_F(EffectMissionTest, TheWeaponOfferBoughtInTheMissionHidesTheOffer) {
    Hud* hud = battlefieldOn(mission)->hud();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->gunOffer, nullptr);
    // The offer is shown by hand, so finding it hidden later can only come from the purchase.
    hud->gunOffer->setVisible(true);
    // The offer takes a fifth off the table price and the cast drops any fraction. Setting the
    // balance to exactly this sum makes a correct charge leave 0.
    const int price = static_cast<int>(g_GunTable[9][GUN_PRICE] * 0.8);
    setMoney(price);
    open(DialogId::kMissionGunOffer)->yesButton->activate();
    step();
    EXPECT_EQ(savedProgress().money, 0);
    EXPECT_EQ(savedProgress().carriedGun, 9);
    EXPECT_FALSE(hud->gunOffer->isVisible());
}

TEST_F(EffectMissionTest, TheWeaponOfferWithoutTheMoneyBuysNothing) {
    setMoney(1000);
    open(DialogId::kMissionGunOffer)->yesButton->activate();
    step();
    EXPECT_EQ(savedProgress().money, 1000);
    EXPECT_EQ(savedProgress().gunOwnership[9], OWN_NONE);
    // Stops the test here if the list is empty, since the next line indexes it.
    ASSERT_EQ(noMoneyNotices().size(), 1u);
    EXPECT_EQ(noMoneyNotices()[0]->parent(), mission);
}

} // namespace
