/*
 * Presses the mission hub's buttons and reads back its labels, bars and pictures, the progress
 * behind them and the key-value store. A test launches the front end, writes the progress it needs
 * and only then has replaceScreens build a hub from those values. Counts written after the build
 * show up once the hub has refreshed itself some frames later. Refusal notices hang on the host,
 * not on the hub. Cases in one loop share the host and the progress, so a loop writes its starting
 * values again before it builds the next hub.
 */
#include "FrontEndFixture.h"
#include "game/shell/Progress.h"

#include "engine/platform/AudioEngine.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/frontend/MissionHub.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameTables.h"
#include "game/shell/RunSettings.h"

namespace {

// Buttons are looked up by these places, both by itemAt, which gives null where no button was
// built, and by pressAt. A button moved in the hub's layout has to be moved here too.
constexpr eng::Vec2 kGunRepair{410, 194};
constexpr eng::Vec2 kEquipRepair{410, 23};
constexpr eng::Vec2 kTakeOff{410, 116};
constexpr eng::Vec2 kMedKit{743, 330};
constexpr eng::Vec2 kBullets{743, 284};

class MissionHubTest : public FrontEndFixture {
protected:
    // A missing child and a child of another type both end as a null label, so a wrong hub fails
    // with "(none)" in the message instead of crashing the test.
    std::string numberText(MissionHub* hub, int tag) {
        auto* label = dynamic_cast<eng::LabelBMFont*>(hub->getChildByTag(tag));
        return label ? label->string() : "(none)";
    }
    // Looks through the host's direct children, since that is where a notice is added. Other
    // effects are EffectSprites as well, so the id has to match too.
    int noMoneyEffects() {
        int n = 0;
        for (eng::Node* child : host()->children())
            if (auto* e = dynamic_cast<EffectSprite*>(child); e && e->effectId == SpriteEffectId::kNoMoney)
                ++n;
        return n;
    }
    // The three values belong together: ownership 2 goes with the piece named by wornEquipment,
    // and taking it off turns the 2 into 1. This only writes progress, so call it before the hub
    // is built.
    void wear(int piece, float condition) {
        savedProgress().wornEquipment = piece;
        savedProgress().equipmentOwnership[piece] = 2;
        savedProgress().equipmentCondition[piece] = condition;
    }
};

TEST_F(MissionHubTest, BarsAndRepairCostsFollowTheCondition) {
    // The cost is the lost share of a full repair: weapon 1 at 0.25 has lost 0.75 of 10000, which
    // makes 7500. The ends of the range are covered too, with nothing to pay at 1.0 and the whole
    // 200000 for weapon 9 at 0.
    const struct {
        int gun;
        float condition;
        int cost;
    } cases[] = {{3, 0.5f, 32500}, {0, 1.0f, 0}, {1, 0.25f, 7500}, {9, 0.0f, 200000}};
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gun);
        savedProgress().carriedGun = c.gun;
        savedProgress().gunCondition[c.gun] = c.condition;
        MissionHub* hub = replaceScreens<MissionHub>();
        // The cost function and the label the player reads are checked apart, so neither can drift
        // from the other.
        EXPECT_EQ(MissionHub::gunRepairCost(savedProgress(), c.gun), c.cost);
        EXPECT_EQ(numberText(hub, MissionHub::kGunCostTag), std::to_string(c.cost));
        // A full bar is 116 wide and shrinks in width alone: 0.25 gives 29, and an empty bar keeps
        // its height of 12.
        EXPECT_FLOAT_EQ(hub->gunBar->contentSize().width, 116 * c.condition);
        EXPECT_FLOAT_EQ(hub->gunBar->contentSize().height, 12);
        EXPECT_TRUE(showsFrame(spriteAt(hub, {160, 198}), "u_gun_" + std::to_string(c.gun) + ".png"));
    }
}

TEST_F(MissionHubTest, TheHubNamesItsMission) {
    launch();
    // Levels count from 0 and their names from 1, so level 3 is named with a 4. The endless level
    // has a name in place of a number.
    for (auto [level, name] : {std::pair{3, "第4关"}, {15, "第16关"}, {kEndlessLevel, "无尽模式"}}) {
        runSettings().level = level;
        replaceScreens<MissionHub>();
        int named = 0;
        // Adds 1 for each label whose text equals the name, so a title that is missing or drawn
        // twice both fail.
        for (eng::LabelTTF* label : find<eng::LabelTTF>())
            named += label->string() == name;
        EXPECT_EQ(named, 1) << name;
    }
}

TEST_F(MissionHubTest, StockLabelsShowCountsAndPrices) {
    launch();
    savedProgress().carriedGun = 9;
    savedProgress().bullets[9] = 37;
    savedProgress().medkits = 4;
    MissionHub* hub = replaceScreens<MissionHub>();
    EXPECT_EQ(hub->ammoLabel->string(), "37");
    EXPECT_EQ(hub->medKitLabel->string(), "4");
    // The price of a pack belongs to the carried weapon, 2000 for weapon 9, so the weapon is
    // chosen before the hub is built.
    EXPECT_EQ(nodeAt<eng::LabelAtlas>(hub, {680, 292})->string(), "2000");
    EXPECT_EQ(nodeAt<eng::LabelAtlas>(hub, {680, 335})->string(), "1000");
    savedProgress().bullets[9] = 57;
    savedProgress().medkits = 5;
    // Nobody tells the hub about the two writes above. It picks them up by itself, and 18 frames,
    // 0.3 s at 60 a second, are enough for that.
    step(18);
    EXPECT_EQ(hub->ammoLabel->string(), "57");
    EXPECT_EQ(hub->medKitLabel->string(), "5");
}

TEST_F(MissionHubTest, WithNoEquipmentWornItsCostAndButtonsAreAbsent) {
    launch();
    // The rest of the test rests on a new save wearing nothing, which is -1, so this stops it
    // early if that ever changes.
    ASSERT_EQ(savedProgress().wornEquipment, -1);
    MissionHub* hub = replaceScreens<MissionHub>();
    EXPECT_EQ(hub->getChildByTag(MissionHub::kEquipCostTag), nullptr);
    EXPECT_EQ(itemAt(hub, kEquipRepair), nullptr);
    EXPECT_EQ(itemAt(hub, kTakeOff), nullptr);
    // The picture's name is made from the piece's index even when it is -1, so a picture for
    // "nothing worn" has to exist under that name.
    EXPECT_TRUE(showsFrame(spriteAt(hub, {170, 54}), "fly_-1.png"));
    // The lines below read through this texture, hence the assert. Without a piece there is no
    // condition to scale by, and the bar keeps the full width of its texture.
    ASSERT_NE(hub->barTexture->texture(), nullptr);
    EXPECT_EQ(hub->equipBar->texture(), hub->barTexture->texture());
    EXPECT_FLOAT_EQ(hub->equipBar->contentSize().width, hub->barTexture->texture()->contentSize().width);
}

TEST_F(MissionHubTest, WornEquipmentShowsItsConditionCostAndButtons) {
    launch();
    wear(2, 0.5f);
    MissionHub* hub = replaceScreens<MissionHub>();
    // Piece 2 costs 7000 to renew from nothing, so half its condition costs 3500, and the bar is
    // half of 116.
    EXPECT_EQ(numberText(hub, MissionHub::kEquipCostTag), "3500");
    EXPECT_FLOAT_EQ(hub->equipBar->contentSize().width, 58);
    EXPECT_NE(itemAt(hub, kEquipRepair), nullptr);
    EXPECT_NE(itemAt(hub, kTakeOff), nullptr);
    EXPECT_TRUE(showsFrame(spriteAt(hub, {170, 54}), "fly_2.png"));
}

// Each money action with exactly its price in hand succeeds and leaves nothing.
TEST_F(MissionHubTest, MoneyActionsAtTheirExactPrices) {
    enum Action { GunRepair, EquipRepair, Bullets, MedKit };
    // The money equals the price to the unit, so a deal that wanted more than its price would be
    // refused, and one that took less would leave something over.
    const struct {
        Action action;
        eng::Vec2 button;
        int price;
        const char* sound;
    } cases[] = {
        {GunRepair, kGunRepair, 7500, "weixiu_0.mp3"},     // weapon 1 at 0.25
        {EquipRepair, kEquipRepair, 3500, "weixiu_0.mp3"}, // piece 2 at 0.5
        {Bullets, kBullets, 2000, "weixiu_0.mp3"},         // a pack for weapon 9
        {MedKit, kMedKit, 1000, "button_0.mp3"},
    };
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Weapon 1 is carried for its own repair alone. The other actions carry weapon 9, whose
        // pack costs 2000.
        savedProgress().carriedGun = c.action == GunRepair ? 1 : 9;
        savedProgress().gunCondition[1] = 0.25f;
        savedProgress().gunCondition[9] = 1.0f;
        savedProgress().bullets[9] = 20;
        // Weapon 0 gets the same 20 rounds, so a pack credited to it instead of the carried weapon
        // 9 would show.
        savedProgress().bullets[0] = 20;
        savedProgress().medkits = 0;
        wear(2, 0.5f);
        setMoney(c.price);
        MissionHub* hub = replaceScreens<MissionHub>();
        // Taking the log empties it, so the first sound read after the press comes from the press
        // and not from building the hub or from an earlier case.
        eng::AudioEngine::instance().takeEffectLog();
        pressAt(hub, c.button);
        EXPECT_EQ(savedProgress().money, 0);
        EXPECT_EQ(eng::AudioEngine::instance().takeEffectLog().front(), c.sound);
        // The balance must have reached the store as well as the progress in memory.
        EXPECT_EQ(eng::KeyValueStore::instance().getInt("GameMoney"), 0);
        EXPECT_EQ(noMoneyEffects(), 0);
        switch (c.action) {
        case GunRepair:
            EXPECT_FLOAT_EQ(savedProgress().gunCondition[1], 1.0f);
            EXPECT_FLOAT_EQ(hub->gunBar->contentSize().width, 116);
            EXPECT_EQ(numberText(hub, MissionHub::kGunCostTag), "0");
            break;
        case EquipRepair:
            EXPECT_FLOAT_EQ(savedProgress().equipmentCondition[2], 1.0f);
            EXPECT_FLOAT_EQ(hub->equipBar->contentSize().width, 116);
            EXPECT_EQ(numberText(hub, MissionHub::kEquipCostTag), "0");
            break;
        case Bullets:
            EXPECT_EQ(savedProgress().bullets[9], 40);
            EXPECT_EQ(savedProgress().bullets[0], 20);
            // The bar and cost above are read straight after the press, but the counts wait for
            // the hub's refresh.
            step(18);
            EXPECT_EQ(hub->ammoLabel->string(), "40");
            break;
        case MedKit:
            EXPECT_EQ(savedProgress().medkits, 1);
            step(18);
            EXPECT_EQ(hub->medKitLabel->string(), "1");
            break;
        }
    }
}

TEST_F(MissionHubTest, AThumbJustOffASmallButtonsPicturePressesIt) {
    // Each touch lands a few points beyond the picture's edge, inside the 44-point box.
    enum Action { GunRepair, EquipRepair, Bullets, TakeOff };
    // A 44-point box reaches 22 points from the button's centre. The gun repair button at 194 thus
    // takes touches down to 172, and the touch at 175 counts although the picture ends at 183.5.
    // The bullets button is the tightest: its box ends at 262 and the touch is at 262.5.
    const struct {
        Action action;
        eng::Vec2 touch;
    } cases[] = {
        {GunRepair, {410, 175}},  // the picture reaches down to 183.5
        {EquipRepair, {410, 42}}, // up to 33.5
        {Bullets, {743, 262.5f}}, // down to 264
        {TakeOff, {410, 136}},    // up to 131
    };
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        savedProgress().gunCondition[0] = 0.5f;
        savedProgress().bullets[0] = 20;
        wear(1, 0.5f);
        // Enough for every case, so a press without effect can only mean that the touch missed.
        setMoney(100000);
        replaceScreens<MissionHub>();
        // Sends the touch to the bare point, where pressAt would start from the button's own place
        // and prove nothing about its edge.
        tap(c.touch);
        step(2);
        switch (c.action) {
        case GunRepair:
            EXPECT_FLOAT_EQ(savedProgress().gunCondition[0], 1.0f);
            break;
        case EquipRepair:
            EXPECT_FLOAT_EQ(savedProgress().equipmentCondition[1], 1.0f);
            break;
        case Bullets:
            EXPECT_EQ(savedProgress().bullets[0], 40);
            break;
        case TakeOff:
            EXPECT_EQ(savedProgress().wornEquipment, -1);
            break;
        }
    }
}

TEST_F(MissionHubTest, WithoutEnoughMoneyNothingChangesAndOneNoticeShowsWhileItPlays) {
    const eng::Vec2 buttons[] = {kGunRepair, kEquipRepair, kBullets, kMedKit};
    launch();
    for (eng::Vec2 button : buttons) {
        SCOPED_TRACE(button.y);
        step(120); // the notice of the case before has gone
        // Ownership is set along with carriedGun so that both name weapon 1 as the one carried.
        savedProgress().gunOwnership[0] = OWN_HAVE;
        savedProgress().gunOwnership[1] = OWN_CARRIED;
        savedProgress().carriedGun = 1; // a repair at 0.5 costs 5000, a pack 1200
        savedProgress().gunCondition[1] = 0.5f;
        savedProgress().bullets[1] = 20;
        savedProgress().medkits = 0;
        wear(1, 0.5f);
        // One less than the cheapest of the four, the med kit at 1000. The repair of piece 1 would
        // be 2500.
        setMoney(999);
        MissionHub* hub = replaceScreens<MissionHub>();
        pressAt(hub, button);
        // The second press comes while the first notice still plays and must not add another, so
        // both the count on the host and noMoneyShowing stay at 1.
        pressAt(hub, button);
        EXPECT_EQ(savedProgress().money, 999);
        EXPECT_FLOAT_EQ(savedProgress().gunCondition[1], 0.5f);
        EXPECT_FLOAT_EQ(savedProgress().equipmentCondition[1], 0.5f);
        EXPECT_EQ(savedProgress().bullets[1], 20);
        EXPECT_EQ(savedProgress().medkits, 0);
        EXPECT_EQ(noMoneyEffects(), 1);
        EXPECT_EQ(runSettings().noMoneyShowing, 1);
    }
}

// The starter rifle's pack is free to a player who has none of its rounds and no money for
// them; with rounds left, or with the money, it is sold as ever.
TEST_F(MissionHubTest, ABrokePlayerGetsThePackOfTheStarterRifleFree) {
    const struct {
        // The pack costs 1000. With 999 it is free and the 999 stay, with 1000 it is paid for and
        // nothing is left, and with 5 rounds and no money it is refused with a notice.
        int rounds, money;
        int roundsAfter, moneyAfter, notices;
    } cases[] = {{0, 0, 20, 0, 0}, {0, 999, 20, 999, 0}, {0, 1000, 20, 0, 0}, {5, 0, 5, 0, 1}};
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rounds << " rounds, money " << c.money);
        step(120); // the notice of the case before has gone
        savedProgress().carriedGun = 0;
        savedProgress().bullets[0] = c.rounds;
        setMoney(c.money);
        MissionHub* hub = replaceScreens<MissionHub>();
        pressAt(hub, kBullets);
        EXPECT_EQ(savedProgress().bullets[0], c.roundsAfter);
        EXPECT_EQ(savedProgress().money, c.moneyAfter);
        EXPECT_EQ(noMoneyEffects(), c.notices);
        // A refused pack changes no count, so there is no new value to look for in the store.
        if (c.roundsAfter != c.rounds) {
            EXPECT_EQ(eng::KeyValueStore::instance().getInt("gun_zd0"), c.roundsAfter) << "saved";
        }
    }
}

TEST_F(MissionHubTest, RepairingAnIntactWeaponOnlyPlaysItsSound) {
    launch();
    // With an empty purse, a repair that costs 0 must not be taken for one the player cannot
    // afford.
    setMoney(0);
    MissionHub* hub = replaceScreens<MissionHub>();
    eng::AudioEngine::instance().takeEffectLog();
    pressAt(hub, kGunRepair);
    // Compares the whole log, so a second sound would fail as well.
    EXPECT_EQ(eng::AudioEngine::instance().takeEffectLog(), std::vector<std::string>{"weixiu_0.mp3"});
    EXPECT_EQ(noMoneyEffects(), 0);
    EXPECT_EQ(savedProgress().money, 0);
}

TEST_F(MissionHubTest, RepairingIntactEquipmentCostsNothing) {
    launch();
    wear(0, 1.0f);
    setMoney(0);
    MissionHub* hub = replaceScreens<MissionHub>();
    pressAt(hub, kEquipRepair);
    EXPECT_EQ(noMoneyEffects(), 0);
    EXPECT_EQ(savedProgress().money, 0);
    EXPECT_FLOAT_EQ(savedProgress().equipmentCondition[0], 1.0f);
}

TEST_F(MissionHubTest, TakingEquipmentOffKeepsItOwnedAndRebuildsTheHub) {
    launch();
    wear(3, 0.8f);
    MissionHub* hub = replaceScreens<MissionHub>();
    // The reference keeps the old hub alive after it leaves the host. Its parent can then still be
    // read, and the new hub cannot be given the same address, which the comparison below relies
    // on.
    eng::RefPtr<MissionHub> old(hub);
    pressAt(hub, kTakeOff);
    EXPECT_EQ(savedProgress().wornEquipment, -1);
    EXPECT_EQ(savedProgress().equipmentOwnership[3], 1);
    EXPECT_FLOAT_EQ(savedProgress().equipmentCondition[3], 0.8f);
    EXPECT_EQ(eng::KeyValueStore::instance().getInt("GameEqul_Index"), -1);
    EXPECT_EQ(old->parent(), nullptr);
    // The take-off button is made with the hub, so it goes away by building a new hub, not by
    // changing the old one.
    auto* rebuilt = findOne<MissionHub>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, old.get());
    EXPECT_EQ(itemAt(rebuilt, kTakeOff), nullptr);
}

TEST_F(MissionHubTest, TheHelpOverlayShowsOnlyWhileExactlyOneMissionWasEntered) {
    launch();
    for (int entered : {0, 2, 3}) {
        savedProgress().missionsEntered = entered;
        EXPECT_EQ(replaceScreens<MissionHub>()->helpMenu, nullptr) << entered;
    }
    savedProgress().missionsEntered = 1;
    MissionHub* hub = replaceScreens<MissionHub>();
    ASSERT_NE(hub->helpMenu, nullptr);
    // The overlay covers the hub's buttons until it is dismissed.
    setMoney(5000);
    // The place is that of the item within the overlay's own menu. Pressing it raises the count to
    // 2 and hides the menu, and the unchanged money shows that no button beneath was pressed.
    pressAt(hub->helpMenu, {0, 0});
    EXPECT_EQ(savedProgress().missionsEntered, 2);
    EXPECT_FALSE(hub->helpMenu->isVisible());
    EXPECT_EQ(savedProgress().money, 5000);
    EXPECT_EQ(replaceScreens<MissionHub>()->helpMenu, nullptr);
}

TEST_F(MissionHubTest, TheStarTotalFollowsTheStarsWithoutTheHub) {
    launch();
    savedProgress().levelStars[0] = 3;
    savedProgress().levelStars[5] = 2;
    savedProgress().levelStars[16] = 1;
    // The sum runs over the levels' stars, 3 + 2 + 1. After the write below it is 7 at once, with
    // no new hub and no frame run, so nothing may keep a stored total.
    EXPECT_EQ(starTotal(savedProgress()), 6);
    replaceScreens<MissionHub>();
    savedProgress().levelStars[5] = 3;
    EXPECT_EQ(starTotal(savedProgress()), 7);
}

TEST_F(MissionHubTest, AFinishedDailyTaskOpensTheTaskPanelOnceAboutThreeTenthsOfASecondIn) {
    launch();
    savedProgress().dailyTasks[3][0] = 5; // five missions won today
    MissionHub* hub = replaceScreens<MissionHub>();
    // The second number is the task's state: 0 while unfinished, 1 when ready to collect, 2 once
    // collected. Building the hub already moves it to 1, and the panel follows later.
    EXPECT_EQ(savedProgress().dailyTasks[3][1], 1);
    // The panel is still missing after 16 frames and there after 18, so the opening is held to
    // within two frames of 0.3 s.
    step(16);
    EXPECT_EQ(screenNamed("DailyTaskPanel"), nullptr);
    step(2);
    eng::Layer* panel = screenNamed("DailyTaskPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->zOrder(), 1);
    EXPECT_EQ(hub->parent(), host());
    // The panel goes without anything being collected, and the hub must still not open it a second
    // time.
    panel->removeFromParent(true);
    step(60);
    EXPECT_EQ(screenNamed("DailyTaskPanel"), nullptr);
}

TEST_F(MissionHubTest, NoTaskPanelOpensByItselfWhenNothingIsReady) {
    launch();
    // One win short of the five the task needs. Task 4 is far past any doubt in its count, but its
    // state 2 must not fall back to 1.
    savedProgress().dailyTasks[3][0] = 4;
    savedProgress().dailyTasks[4][0] = 100;
    savedProgress().dailyTasks[4][1] = 2; // already collected
    replaceScreens<MissionHub>();
    step(60);
    EXPECT_EQ(savedProgress().dailyTasks[3][1], 0);
    EXPECT_EQ(savedProgress().dailyTasks[4][1], 2);
    EXPECT_EQ(screenNamed("DailyTaskPanel"), nullptr);
    // Shows that the scan did run, so the missing panel is its answer and not a sign that it is
    // still to come.
    EXPECT_TRUE(findOne<MissionHub>()->dailyScanDone);
}

} // namespace
