// The built-in player: it gets from wherever the game is to a mission and through it, collects
// the rewards on the way, keeps its weapon up, aims where the shot's own test hits, leaves
// hostages alone, hides behind the shield when it must, revives when it can pay, and names a
// screenshot for every screen it passes.
#include "AutoplayFixture.h"
#include "game/shell/Progress.h"

#include "game/autoplay/Aim.h"
#include "game/battle/BattleState.h"
#include "game/battle/Battlefield.h"
#include "game/battle/Enemy.h"
#include "game/battle/Hud.h"
#include "game/battle/MissionLayers.h"
#include "game/frontend/AboutPage.h"
#include "game/frontend/EquipmentShop.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MissionHub.h"
#include "game/frontend/WeaponShop.h"
#include "game/rewards/CombatRecord.h"
#include "game/rewards/DailyTaskPanel.h"
#include "game/rewards/PrizeWheel.h"
#include "game/rewards/SlotMachine.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/RunSettings.h"

#include <algorithm>
#include <functional>
#include <regex>

namespace {

using autoplay::GamePlayer;
using autoplay::ScreenKind;

// A first mission takes about 50 s from launch; a few minutes of frames is plenty.
constexpr int kOneMissionFrames = 60 * 60 * 4;

// The lookups search the live scene at each call instead of keeping a pointer, because the
// player's walk replaces the nodes they find. field() gives null outside a mission, which the
// per-frame checks below test for. hud() is dereferenced unchecked, so call it only once a mission
// is on screen.
class GamePlayerTest : public AutoplayFixture {
protected:
    Hud* hud() const { return findOne<Hud>(); }
    Battlefield* field() const { return findOne<Battlefield>(); }

    // Says only that the screen came up at some point in the run, not when or how often.
    bool saw(const GamePlayer& player, ScreenKind kind) const {
        const auto& seen = player.screensSeen();
        return std::find(seen.begin(), seen.end(), kind) != seen.end();
    }

    // Puts `screen` alone in the front-end host, as if the player had walked there.
    void showAlone(eng::Node* screen, int z = 0) {
        FrontEndScene* front = frontEndHost();
        // The loop runs over a copy of the child list, since removeFromParent changes the list
        // itself. Only layers go; whatever else the host holds stays.
        for (eng::Node* child : std::vector<eng::Node*>(front->children()))
            if (dynamic_cast<eng::Layer*>(child))
                child->removeFromParent(true);
        front->addChild(screen, z);
        // One frame passes with the screen in place before the caller adds anything over it or a
        // player reads it.
        step();
    }
};

TEST_F(GamePlayerTest, PlaysTheFirstMissionOfANewGameThroughEveryScreenOnTheWay) {
    launch();
    GamePlayer player(savedProgress(), runSettings(), settingsFor(1));
    // play() must finish within the frame limit. The argument of settingsFor is the number of
    // missions to play, so the run ends by itself after one.
    ASSERT_TRUE(play(player, kOneMissionFrames));

    ASSERT_EQ(player.missions().size(), 1u);
    const autoplay::MissionRecord& mission = player.missions().front();
    EXPECT_EQ(mission.number, 1);
    EXPECT_EQ(mission.level, 0);
    // starRow is the number of stars held before the mission. It starts at 0, and the win raises
    // levelStars[0] to 1.
    EXPECT_EQ(mission.starRow, 0);
    EXPECT_TRUE(mission.won);
    EXPECT_EQ(savedProgress().levelStars[0], 1);
    // The order of this list is not checked, only that each screen was met.
    for (ScreenKind kind : {ScreenKind::Intro, ScreenKind::LoginReward, ScreenKind::Menu, ScreenKind::Map,
                            ScreenKind::Hub, ScreenKind::GearCheck, ScreenKind::HelpPages,
                            ScreenKind::Mission, ScreenKind::ModeChooser, ScreenKind::Success})
        EXPECT_TRUE(saw(player, kind)) << autoplay::screenName(kind);
    EXPECT_EQ(savedProgress().loginRewardTaken, 1) << "the login reward is collected on the way";
    EXPECT_EQ(player.screen(), ScreenKind::Success);
    EXPECT_TRUE(missingAssets().empty());
}

TEST_F(GamePlayerTest, NamesAShotForEveryScreenItPasses) {
    launch();
    autoplay::PlayerSettings settings = settingsFor(1);
    settings.shotsDir = "shots";
    GamePlayer player(savedProgress(), runSettings(), settings);
    ASSERT_TRUE(play(player, kOneMissionFrames));

    ASSERT_FALSE(host.shots.empty());
    // The name is a two-digit running number, then the screen's name in lower case and dashes. The
    // groups are checked apart below: the first against the shot's place in the list, the second
    // against the shot before.
    const std::regex name(R"(shots/(\d\d)-([a-z-]+)\.png)");
    std::string previous;
    for (size_t i = 0; i < host.shots.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(host.shots[i], m, name)) << host.shots[i];
        // Numbers start at 1 and leave no gaps: the shot at index 0 is 01, the one at index 9 is
        // 10.
        EXPECT_EQ(std::stoi(m[1]), static_cast<int>(i + 1)) << host.shots[i];
        // Only neighbours must differ. A screen that comes back after another one may be shot
        // again under its new number.
        EXPECT_NE(m[2].str(), previous) << "a screen that did not change is shot once";
        previous = m[2];
    }
    EXPECT_EQ(host.shots.front(), "shots/01-intro.png");
    EXPECT_EQ(previous, "success") << "the run ends on the result screen, shot";
    for (const char* screen : {"-menu.png", "-map.png", "-hub.png", "-gear-check.png", "-help.png",
                               "-aiming-mode.png", "-scope.png"})
        EXPECT_TRUE(std::any_of(host.shots.begin(), host.shots.end(), [&](const std::string& s) {
            return s.find(screen) != std::string::npos;
        })) << screen;
}

// Every way the player may find the front end: it walks from there to a mission.
struct StartingPoint {
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters and
    // digits.
    const char* name;
    // A function and not a node, because the parameter list is built before any test has launched
    // the game. The screen can be made only inside the test, from the progress set up there.
    std::function<eng::Node*()> make;
    // The screen's draw order in the host. A pop-up with a screen under it needs more than 0, the
    // order that showAlone gives the lower one.
    int z;
    std::function<eng::Node*()> under = {}; // the screen a pop-up opens over
};

// GoogleTest finds this by argument lookup and prints the name in failure messages. Without it the
// parameter would be shown as raw bytes.
void PrintTo(const StartingPoint& p, std::ostream* os) {
    *os << p.name;
}

class GamePlayerStartTest : public GamePlayerTest, public ::testing::WithParamInterface<StartingPoint> {};

// Skips the intro, puts the given screen up by hand and only then creates the player, which
// therefore has no memory of how the game got there and must go by what it sees.
TEST_P(GamePlayerStartTest, GoesOnToAMissionFromThere) {
    launch();
    step(kIntroFrames);
    // 1 is the value that collecting the reward leaves, so the reward does not come between the
    // starting screen and the mission.
    savedProgress().loginRewardTaken = 1;
    savedProgress().dailyTasks[3][0] = 5; // a daily task ready to collect, for the screens over the hub
    savedProgress().money = 50000;
    // Each direct write to money in these tests is followed by this call, so that the seal is made
    // from the new balance.
    sealMoneyBalance(savedProgress());
    // The map, where a mission is normally picked, may never be passed from these screens, so the
    // first mission is chosen here.
    runSettings().level = 0;
    if (GetParam().under) {
        // The lower screen gets a frame of its own before the pop-up is laid over it, the order in
        // which they would open in play.
        showAlone(GetParam().under());
        frontEndHost()->addChild(GetParam().make(), GetParam().z);
        step();
    } else {
        showAlone(GetParam().make(), GetParam().z);
    }

    GamePlayer player(savedProgress(), runSettings(), settingsFor(1));
    // A minute's worth of frames at 60 a second. On failure the message names the screen the
    // player got stuck on.
    ASSERT_TRUE(playUntil(player, ScreenKind::Mission, 60 * 60)) << autoplay::screenName(player.screen());
    EXPECT_TRUE(missingAssets().empty());
}

// The last lambda turns each name into the test's suffix, as in
// Screens/GamePlayerStartTest.GoesOnToAMissionFromThere/WeaponShop.
INSTANTIATE_TEST_SUITE_P(
    Screens, GamePlayerStartTest,
    ::testing::Values(
        StartingPoint{"WeaponShop", [] { return WeaponShop::create(savedProgress(), runSettings()); }, 0},
        StartingPoint{"EquipmentShop", [] { return EquipmentShop::create(savedProgress(), runSettings()); },
                      0},
        StartingPoint{"Lottery", [] { return PrizeWheel::create(savedProgress(), runSettings()); }, 0},
        StartingPoint{"SlotMachine", [] { return SlotMachine::create(savedProgress(), runSettings()); }, 0},
        StartingPoint{"About", [] { return AboutPage::create(savedProgress(), runSettings()); }, 1},
        StartingPoint{"Record", [] { return CombatRecord::create(savedProgress()); }, 1,
                      [] { return MainMenu::create(savedProgress(), runSettings()); }},
        StartingPoint{"DailyTasks", [] { return DailyTaskPanel::create(savedProgress(), runSettings()); }, 1,
                      [] { return MissionHub::create(savedProgress(), runSettings()); }},
        StartingPoint{"Hub", [] { return MissionHub::create(savedProgress(), runSettings()); }, 0}),
    [](const ::testing::TestParamInfo<StartingPoint>& info) { return std::string(info.param.name); });

TEST_F(GamePlayerTest, CollectsAFinishedDailyTaskAtTheHub) {
    launch();
    savedProgress().dailyTasks[3][0] = 5;
    GamePlayer player(savedProgress(), runSettings(), settingsFor(1));
    // The gear check comes after the hub, so by then the panel has been visited and the task's
    // second value has changed to 2.
    ASSERT_TRUE(playUntil(player, ScreenKind::GearCheck, kOneMissionFrames));
    EXPECT_TRUE(saw(player, ScreenKind::DailyTasks));
    EXPECT_EQ(savedProgress().dailyTasks[3][1], 2) << "collected";
}

TEST_F(GamePlayerTest, KeepsTheCarriedWeaponRepairedAndStockedWhenItCanPay) {
    launch();
    step(kIntroFrames);
    savedProgress().loginRewardTaken = 1;
    savedProgress().money = 15000; // not enough for a better rifle and a revive after it
    sealMoneyBalance(savedProgress());
    savedProgress().gunCondition[0] = 0.5f;
    savedProgress().bullets[0] = 0;
    // Weapon, rounds and medkits are all run down at once, so one visit must put right all three
    // from the same money.
    savedProgress().medkits = 0;
    runSettings().level = 0;
    showAlone(MissionHub::create(savedProgress(), runSettings()));

    GamePlayer player(savedProgress(), runSettings(), settingsFor(1));
    ASSERT_TRUE(playUntil(player, ScreenKind::GearCheck, 60 * 60));
    EXPECT_EQ(savedProgress().carriedGun, 0);
    // An exact comparison is meant: a repair restores the condition to full, not nearly so.
    EXPECT_EQ(savedProgress().gunCondition[0], 1.0f);
    // At least one round for every enemy of the mission.
    EXPECT_GE(savedProgress().bullets[0], levelEnemyTotal(savedProgress(), 0));
    EXPECT_EQ(savedProgress().medkits, 3);
    EXPECT_GE(savedProgress().money, Hud::kRevivePrice) << "a revive's price is kept back";
}

TEST_F(GamePlayerTest, SpendsNothingItCannotPay) {
    launch();
    step(kIntroFrames);
    savedProgress().loginRewardTaken = 1;
    savedProgress().money = 500;
    sealMoneyBalance(savedProgress());
    // Ownership and carriedGun describe the same choice and must be changed together: the starter
    // rifle steps down to merely owned when rifle 1 becomes the carried one.
    savedProgress().gunOwnership[0] = OWN_HAVE;
    savedProgress().gunOwnership[1] = OWN_CARRIED;
    savedProgress().carriedGun = 1; // its repair at 0.5 costs 5000 (the starter rifle's costs nothing)
    savedProgress().gunCondition[1] = 0.5f;
    runSettings().level = 0;
    showAlone(MissionHub::create(savedProgress(), runSettings()));

    GamePlayer player(savedProgress(), runSettings(), settingsFor(1));
    ASSERT_TRUE(playUntil(player, ScreenKind::GearCheck, 60 * 60));
    // The untouched balance also shows that no rounds or medkits were bought. The 0.5 below can be
    // compared exactly because a float holds it without rounding.
    EXPECT_EQ(savedProgress().money, 500);
    EXPECT_EQ(savedProgress().gunCondition[1], 0.5f);
}

TEST_F(GamePlayerTest, BuysABetterRifleWhenItCanSpareThePrice) {
    launch();
    step(kIntroFrames);
    savedProgress().loginRewardTaken = 1;
    const int price = g_GunTable[4][GUN_PRICE];
    // The least money that allows the buy: after paying the price, exactly one revive's price is
    // left. One coin less and the reserve would be broken.
    savedProgress().money = price + Hud::kRevivePrice;
    sealMoneyBalance(savedProgress());
    runSettings().level = 0;
    showAlone(MissionHub::create(savedProgress(), runSettings()));

    GamePlayer player(savedProgress(), runSettings(), settingsFor(1));
    ASSERT_TRUE(playUntil(player, ScreenKind::GearCheck, 60 * 60));
    EXPECT_TRUE(saw(player, ScreenKind::WeaponShop));
    EXPECT_TRUE(saw(player, ScreenKind::Dialog)) << "the buy is confirmed";
    // The choice is recorded in two places, carriedGun and the rifle's ownership, and the buy must
    // update both.
    EXPECT_EQ(savedProgress().carriedGun, 4) << "the cheapest rifle that takes most from a head";
    EXPECT_EQ(savedProgress().gunOwnership[4], OWN_CARRIED);
    EXPECT_GE(savedProgress().money, Hud::kRevivePrice);
}

TEST_F(GamePlayerTest, TakesAnOwnedRifleWhenTheCarriedOneIsWornOutBeyondRepair) {
    launch();
    step(kIntroFrames);
    savedProgress().loginRewardTaken = 1;
    // With no money the worn rifle cannot be repaired, so changing to the owned starter rifle is
    // the only way to a working weapon.
    savedProgress().money = 0;
    sealMoneyBalance(savedProgress());
    savedProgress().gunOwnership[0] = OWN_HAVE;
    savedProgress().gunOwnership[4] = OWN_CARRIED;
    savedProgress().carriedGun = 4;
    savedProgress().gunCondition[4] = 0;
    runSettings().level = 0;
    showAlone(MissionHub::create(savedProgress(), runSettings()));

    GamePlayer player(savedProgress(), runSettings(), settingsFor(1));
    ASSERT_TRUE(playUntil(player, ScreenKind::GearCheck, 60 * 60));
    EXPECT_EQ(savedProgress().carriedGun, 0);
}

TEST_F(GamePlayerTest, EarnsMoneyOnAnEasierMissionAfterLosingShortOfIt) {
    launch();
    // Opens missions 1 to 3 and gives the one before each a star, since a mission opens only after
    // the previous one is won. Mission 3 itself keeps no stars, which makes it the highest open
    // one.
    for (int level = 1; level <= 3; ++level) {
        savedProgress().levelLocked[level] = 0;
        savedProgress().levelStars[level - 1] = 1;
    }
    GamePlayer player(savedProgress(), runSettings(), settingsFor(2));
    ASSERT_TRUE(playUntil(player, ScreenKind::Mission, kOneMissionFrames));
    EXPECT_EQ(runSettings().level, 3) << "the highest open mission first";
    // Emptied before the clock runs out, so that the player cannot pay for the revive it is then
    // offered and the mission counts as lost.
    savedProgress().money = 0;
    sealMoneyBalance(savedProgress());
    hud()->mission().clock = 0;
    ASSERT_TRUE(play(player, 2 * kOneMissionFrames));
    ASSERT_EQ(player.missions().size(), 2u);
    EXPECT_FALSE(player.missions()[0].won);
    // Mission 0 already has one star, so this win is for its second, which still brings money.
    EXPECT_EQ(player.missions()[1].level, 0) << "the easiest mission that still pays";
    EXPECT_TRUE(player.missions()[1].won);
}

TEST_F(GamePlayerTest, ItsAimIsWhereTheShotsOwnTestHits) {
    launch();
    // The run is played on mission 1 instead of the first one; the last check confirms that the
    // player chose it.
    savedProgress().levelLocked[1] = 0;
    savedProgress().levelStars[0] = 1;
    GamePlayer player(savedProgress(), runSettings(), settingsFor(1));
    int scopeFrames = 0, under = 0;
    ASSERT_TRUE(play(player, kOneMissionFrames, [&] {
        Battlefield* battlefield = field();
        // Frames without a battlefield, or with the picture not exactly at the scope's scale, are
        // passed over.
        if (!battlefield || battlefield->scale() != autoplay::kScopeScale)
            return;
        ++scopeFrames;
        for (const auto& enemy : battlefield->enemies)
            for (int box = 0; box < autoplay::kBoxCount; ++box) {
                const bool mine = autoplay::isUnderCrossHair(*battlefield, *enemy, box);
                // Both answers must agree for misses as well as hits, on every box of every enemy.
                // The assertion leaves only this lambda, not the test.
                ASSERT_EQ(mine, enemy->isHit(box)) << "box " << box;
                under += mine;
            }
    }));
    // Guards against an empty pass: the comparison must have run, and at least once with a box
    // under the cross-hair, or agreement would mean nothing.
    EXPECT_GT(scopeFrames, 0);
    EXPECT_GT(under, 0);
    EXPECT_EQ(player.missions().front().level, 1);
}

TEST_F(GamePlayerTest, NeverShootsAHostage) {
    launch();
    for (int level = 1; level <= 3; ++level) {
        savedProgress().levelLocked[level] = 0;
        savedProgress().levelStars[level - 1] = 1;
    }
    GamePlayer player(savedProgress(), runSettings(), settingsFor(2));
    int hostagesSeen = 0;
    ASSERT_TRUE(play(player, 2 * kOneMissionFrames, [&] {
        if (Battlefield* battlefield = field())
            for (const auto& enemy : battlefield->enemies)
                if (enemy->isHostage()) {
                    // Counts a hostage again in each frame it is out, so this is no head count; it
                    // only has to be above 0.
                    ++hostagesSeen;
                    ASSERT_GT(enemy->hitPoints, 0);
                }
    }));
    EXPECT_GT(hostagesSeen, 0) << "no hostage came out: the test proves nothing with this seed";
}

TEST_F(GamePlayerTest, RaisesTheShieldWhenLowWithoutMedKitsAndLowersItWhenHealed) {
    launch();
    savedProgress().levelLocked[1] = 0;
    savedProgress().levelStars[0] = 1;
    GamePlayer player(savedProgress(), runSettings(), settingsFor(1));
    ASSERT_TRUE(playUntil(player, ScreenKind::Mission, kOneMissionFrames));
    // Set after the mission has begun, because the player buys medkits on its way through the hub.
    savedProgress().medkits = 0;
    hud()->mission().health = 0.3f;
    // The loop is written out because playUntil waits for a screen, and here the screen stays the
    // same. As in play, the player acts first and the frame then carries out what it did. Two
    // seconds are allowed for raising the shield.
    for (int i = 0; i < 120 && runningBattlefield()->mission().shield == 0; ++i) {
        player.beforeFrame(host);
        step();
    }
    ASSERT_EQ(runningBattlefield()->mission().shield, 1);
    // Healing takes longer, so up to 30 seconds are allowed. The shield must come down by itself,
    // and not before health is back at 0.7.
    for (int i = 0; i < 60 * 30 && runningBattlefield()->mission().shield == 1; ++i) {
        player.beforeFrame(host);
        step();
    }
    EXPECT_EQ(runningBattlefield()->mission().shield, 0);
    EXPECT_GE(hud()->mission().health, 0.7f);
}

TEST_F(GamePlayerTest, UsesNoShieldWhileAMedKitIsLeft) {
    launch();
    savedProgress().levelLocked[1] = 0;
    savedProgress().levelStars[0] = 1;
    GamePlayer player(savedProgress(), runSettings(), settingsFor(1));
    ASSERT_TRUE(playUntil(player, ScreenKind::Mission, kOneMissionFrames));
    savedProgress().medkits = 2;
    hud()->mission().health = 0.3f;
    // The same health and the same 120 frames in which the test above demands the shield, so the
    // medkits make the difference. The shield is checked after every frame, as it could go up and
    // down again in between.
    for (int i = 0; i < 120; ++i) {
        player.beforeFrame(host);
        step();
        ASSERT_EQ(runningBattlefield()->mission().shield, 0);
    }
}

// The cases lie on both sides of the price: exactly enough, which leaves a balance of 0, and too
// little.
struct ReviveCase {
    int money;
    bool revives;
};

void PrintTo(const ReviveCase& c, std::ostream* os) {
    *os << "money " << c.money;
}

class GamePlayerReviveTest : public GamePlayerTest, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(GamePlayerReviveTest, RevivesWhenItCanPayElseGivesUp) {
    launch();
    savedProgress().levelLocked[1] = 0;
    savedProgress().levelStars[0] = 1;
    GamePlayer player(savedProgress(), runSettings(), settingsFor(1));
    ASSERT_TRUE(playUntil(player, ScreenKind::Mission, kOneMissionFrames));
    savedProgress().money = GetParam().money;
    sealMoneyBalance(savedProgress());
    hud()->mission().clock = 0; // out of time
    ASSERT_TRUE(playUntil(player, ScreenKind::Revive, 10));
    // Read once the offer is up, not taken to be 0, so that the 30 seconds added are measured from
    // what the clock really shows.
    const int clock = hud()->mission().clock;
    // Waits for the one outcome this case expects; the other would run into the 120-frame limit
    // and fail.
    ASSERT_TRUE(playUntil(player, GetParam().revives ? ScreenKind::Mission : ScreenKind::Failure, 120));
    if (GetParam().revives) {
        EXPECT_EQ(savedProgress().money, GetParam().money - Hud::kRevivePrice);
        EXPECT_EQ(hud()->mission().clock, clock + 30);
    } else {
        // Giving up costs nothing.
        EXPECT_EQ(savedProgress().money, GetParam().money);
    }
}

INSTANTIATE_TEST_SUITE_P(Money, GamePlayerReviveTest,
                         ::testing::Values(ReviveCase{Hud::kRevivePrice, true}, ReviveCase{4999, false}));

TEST_F(GamePlayerTest, AlternatesTheAimingModeFromMissionToMission) {
    launch();
    GamePlayer player(savedProgress(), runSettings(), settingsFor(2));
    std::vector<int> modes;
    ASSERT_TRUE(play(player, 2 * kOneMissionFrames, [&] {
        // The success screen stays for many frames, but the mode is noted once per mission: after
        // the first win there is one record and no mode, so 1 is stored, and nothing more is added
        // until the second record appears.
        if (player.screen() == ScreenKind::Success && modes.size() < player.missions().size())
            modes.push_back(savedProgress().aimMode);
    }));
    EXPECT_EQ(modes, (std::vector<int>{1, 0})) << "slide first, then tilt";
    EXPECT_TRUE(saw(player, ScreenKind::Paused)) << "the mode is changed through the pause panel";
    EXPECT_TRUE(player.missions()[1].won);
}

} // namespace
