// The HUD's rules: the clock's start, med kits, the shield and its regeneration, the heartbeat,
// the shield hint, bullets bought in the mission and the endless score.
#include "BattleFixture.h"
#include "game/shell/GameIds.h"
#include "game/shell/Progress.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/battle/SuccessScreen.h"
#include "game/shell/BattleEffects.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/RunSettings.h"

namespace {

class HudTest : public BattleFixture {
protected:
    // Looks at the HUD's direct children. Effects placed on the shield or on the host are not
    // counted.
    static int effectsOnHud(int id) {
        int n = 0;
        for (eng::Node* child : hud()->children())
            if (auto* e = dynamic_cast<EffectSprite*>(child))
                n += e->effectId == id ? 1 : 0;
        return n;
    }
    static std::string display(int tag) {
        auto* label = dynamic_cast<eng::LabelBMFont*>(hud()->getChildByTag(tag));
        // A missing display gives a readable text, so the comparison fails with a clear message
        // and no null pointer is followed.
        return label ? label->string() : "(none)";
    }
    static int countPlayed(const std::vector<std::string>& log, const std::string& name) {
        return static_cast<int>(std::count(log.begin(), log.end(), name));
    }
};

TEST_F(HudTest, TheClockStartsByLevel) {
    struct Case {
        int level, stars, seconds;
        const char* shown; // as minutes and seconds
    };
    // The star count matters as well as the level. Level 15 with 3 stars gives 6 * 220 + 25 = 1345
    // seconds, shown as 22:25, and the endless clock starts at 1 because it counts upwards.
    for (const Case& c : {Case{0, 1, 300, "5:00"}, Case{1, 0, 55, "0:55"}, Case{5, 2, 6 * 35 + 25, "3:55"},
                          Case{15, 3, 6 * 220 + 25, "22:25"}, Case{kEndlessLevel, 0, 1, "0:01"}}) {
        startMission(c.level, c.stars);
        EXPECT_EQ(mission().clock, c.seconds) << c.level;
        EXPECT_EQ(display(Hud::kClockTag), c.shown);
        EXPECT_FLOAT_EQ(mission().health, 1.0f);
    }
}

TEST_F(HudTest, TheHudNamesTheMission) {
    // Levels count from 0 but are shown from 1, so level 5 reads as the sixth. The endless mode
    // has a name without a number.
    for (auto [level, name] : {std::pair{0, "第1关"}, {5, "第6关"}, {kEndlessLevel, "无尽模式"}}) {
        startMission(level, 0);
        int named = 0;
        for (eng::LabelTTF* label : find<eng::LabelTTF>())
            named += label->string() == name && label->parent() == hud();
        EXPECT_EQ(named, 1) << name;
    }
}

TEST_F(HudTest, TheNumberDisplaysStartWithBulletsMedKitsAndNoEnemiesCounted) {
    // Set before the mission starts, because the displays take their first values then.
    savedProgress().bullets[0] = 33;
    savedProgress().medkits = 2;
    startMission(1, 0);
    EXPECT_EQ(display(Hud::kBulletsTag), "33");
    EXPECT_EQ(display(Hud::kMedKitsTag), "2");
    EXPECT_EQ(display(Hud::kEnemiesTag), "0");
    // The enemy display stays at 0 until the first full second has passed, when the clock changes
    // too.
    step(60);
    EXPECT_EQ(display(Hud::kEnemiesTag), "5"); // 2 to spawn + 3 alive
    EXPECT_EQ(display(Hud::kClockTag), "0:54");
}

TEST_F(HudTest, OutOfHealthAMedKitIsUsedAtOnceAndCounted) {
    startMission(4);
    savedProgress().medkits = 2;
    const int usedToday = savedProgress().dailyTasks[6][0];
    // A hit can take health below zero. The kit sets it to full and does not add to it, so 1.0 is
    // expected and not 0.95.
    mission().health = -0.05f;
    step();
    EXPECT_FLOAT_EQ(mission().health, 1.0f);
    EXPECT_EQ(savedProgress().medkits, 1);
    EXPECT_EQ(savedProgress().dailyTasks[6][0], usedToday + 1);
    EXPECT_FALSE(hud()->revivePanel->isVisible());
    // The kit is used in one frame and its display catches up in the next.
    step();
    EXPECT_EQ(display(Hud::kMedKitsTag), "1");
}

TEST_F(HudTest, AMedKitAtFullHealthIsNotUsed) {
    startMission(4);
    savedProgress().medkits = 2;
    // Empties the log so that the button sound found below must come from this press. The press is
    // heard even though no kit is spent.
    audio().takeEffectLog();
    hud()->onMedKit();
    EXPECT_EQ(savedProgress().medkits, 2);
    EXPECT_EQ(savedProgress().dailyTasks[6][0], 0);
    EXPECT_TRUE(played(audio().takeEffectLog(), "button_0.mp3"));
}

TEST_F(HudTest, OutOfHealthWithoutMedKitsOffersTheRevive) {
    startMission(4);
    // With a kit in stock the health would be refilled and the offer would not come up.
    savedProgress().medkits = 0;
    mission().health = 0;
    step();
    EXPECT_TRUE(hud()->revivePanel->isVisible());
    EXPECT_FLOAT_EQ(hud()->healthBar->textureRect().size.width, 0);
    EXPECT_TRUE(eng::Director::instance().scheduler().isTargetPaused(hud()));
}

TEST_F(HudTest, TheShieldGoesUpAndDownAndClosesTheScope) {
    startMission(4);
    aimAt({500, 300});
    audio().takeEffectLog();
    hud()->onShield();
    EXPECT_EQ(mission().shield, 1);
    EXPECT_FALSE(scope()->isVisible());
    EXPECT_TRUE(played(audio().takeEffectLog(), "fy_1.mp3"));
    // The shield counts as up from the moment of the press, while its picture slides between y
    // -350 and y 0. A second is enough for the slide to end.
    step(60);
    EXPECT_EQ(hud()->shieldSprite->position(), eng::Vec2(0, 0));
    hud()->onShield();
    EXPECT_EQ(mission().shield, 0);
    EXPECT_TRUE(played(audio().takeEffectLog(), "fy_0.mp3"));
    step(60);
    EXPECT_EQ(hud()->shieldSprite->position(), eng::Vec2(0, -350));
}

TEST_F(HudTest, BehindTheShieldHealthComesBackEvery121Frames) {
    startMission(4);
    // Marks the hint as already seen, because health of 0.5 would otherwise bring it up during
    // this test.
    savedProgress().shieldHintShown = 1;
    hud()->onShield();
    mission().health = 0.5f;
    // Nothing may happen for 120 frames. The 121st adds 0.15, which gives 0.65 and, after another
    // 121, 0.8.
    step(120);
    EXPECT_FLOAT_EQ(mission().health, 0.5f);
    step();
    EXPECT_FLOAT_EQ(mission().health, 0.65f);
    EXPECT_EQ(effectsOnHud(9), 1);
    step(121);
    EXPECT_FLOAT_EQ(mission().health, 0.8f);
    // From full health the step only re-clamps, with no pulse.
    // (Each pulse is gone 0.9 s after it came.)
    mission().health = 1.0f;
    step(121);
    EXPECT_FLOAT_EQ(mission().health, 1.0f);
    EXPECT_EQ(effectsOnHud(9), 0);
}

TEST_F(HudTest, BelowThirtyPercentTheHeartBeatsEvery61Frames) {
    startMission(4);
    savedProgress().shieldHintShown = 1;
    // Just under the limit of 0.3. Reading the log in every frame gives the exact frame of a beat.
    mission().health = 0.29f;
    std::vector<int> beats;
    for (int frame = 1; frame <= 200; ++frame) {
        step();
        if (countPlayed(audio().takeEffectLog(), "xintiao_0.mp3") > 0)
            beats.push_back(frame);
    }
    EXPECT_EQ(beats, (std::vector<int>{61, 122, 183}));
}

TEST_F(HudTest, TheShieldHintShowsOnceInTheWholeProgress) {
    startMission(4);
    ASSERT_EQ(savedProgress().shieldHintShown, 0);
    mission().health = 0.6f;
    step();
    EXPECT_EQ(effectsOnHud(12), 0);
    // The hint comes at 0.5 but not at 0.6. The flag is also written to the store at once, so it
    // is remembered beyond this run of the game.
    mission().health = 0.5f;
    step();
    EXPECT_EQ(effectsOnHud(12), 1);
    EXPECT_EQ(savedProgress().shieldHintShown, 1);
    EXPECT_EQ(eng::KeyValueStore::instance().getInt("g_nDunHelp"), 1);
    mission().health = 0.4f;
    step();
    // A new mission brings a new HUD with no effects on it, so a hint counted below could only be
    // a fresh one.
    startMission(4);
    mission().health = 0.4f;
    step();
    EXPECT_EQ(effectsOnHud(12), 0);
}

TEST_F(HudTest, BulletsBoughtInAMissionCostOneAndAHalfPacks) {
    savedProgress().carriedGun = 3; // a pack costs 1400, 2100 in a mission
    savedProgress().gunOwnership[3] = 2;
    startMission(4);
    setMoney(2100);
    const int bullets = savedProgress().bullets[3];
    hud()->onBuyBullets();
    EXPECT_EQ(savedProgress().bullets[3], bullets + 20);
    EXPECT_EQ(savedProgress().money, 0);
    // The store is checked as well as the progress in memory: the payment has to be saved together
    // with the purchase.
    EXPECT_EQ(eng::KeyValueStore::instance().getInt("GameMoney"), 0);
    EXPECT_EQ(display(Hud::kBulletsTag), std::to_string(bullets + 20));
    BattleEffects* price = nullptr;
    for (eng::Node* child : hud()->children())
        if (auto* tx = dynamic_cast<BattleEffects*>(child))
            price = tx;
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->zOrder(), 600);
    auto* text = dynamic_cast<eng::LabelBMFont*>(price->getChildByTag(10));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->string(), "-2100") << "what was paid";
    EXPECT_TRUE(played(audio().takeEffectLog(), "weixiu_0.mp3"));
}

TEST_F(HudTest, WithoutTheMoneyBuyingBulletsShowsOneNoticeAndChangesNothing) {
    startMission(4);
    setMoney(1499);
    const int bullets = savedProgress().bullets[0];
    // The notice hangs on the host and not on the HUD, so effectsOnHud() would not find it.
    auto notices = [this] {
        int n = 0;
        for (EffectSprite* e : find<EffectSprite>())
            n += e->effectId == SpriteEffectId::kNoMoney && e->parent() == host() ? 1 : 0;
        return n;
    };
    hud()->onBuyBullets();
    EXPECT_EQ(notices(), 1);
    hud()->onBuyBullets(); // still showing: no second one
    EXPECT_EQ(notices(), 1);
    EXPECT_EQ(savedProgress().bullets[0], bullets);
    EXPECT_EQ(savedProgress().money, 1499);
}

// A player with no money and no rounds for the weapon carried is not sent in to lose: the
// starter rifle goes in with a free pack, and the mission pays.
TEST_F(HudTest, ABrokePlayerWithNoBulletsCanWinAPayingMission) {
    savedProgress().gunOwnership[0] = OWN_HAVE;
    savedProgress().gunOwnership[2] = OWN_CARRIED;
    savedProgress().carriedGun = 2;
    std::fill(std::begin(savedProgress().bullets), std::end(savedProgress().bullets), 0);
    setMoney(0);
    // The weapon swap and the free pack of 20 happen while the mission starts, before the first
    // frame.
    startMission(1, 0); // five soldiers, 150 each
    EXPECT_EQ(savedProgress().carriedGun, 0);
    EXPECT_EQ(savedProgress().gunOwnership[0], OWN_CARRIED);
    EXPECT_EQ(savedProgress().gunOwnership[2], OWN_HAVE);
    EXPECT_EQ(savedProgress().bullets[0], 20);
    EXPECT_EQ(eng::KeyValueStore::instance().getInt("gun_zd0"), 20);
    mission().hostages = 1; // no hostage in the way of the shots
    // The limit of 6000 frames keeps a mission that cannot be won from running for ever. The
    // assertion below then reports how many rounds were left.
    for (int frame = 0; frame < 6000 && !findOne<SuccessScreen>(); ++frame) {
        mission().health = 1.0f; // the win is about rounds, not about dodging
        Enemy* target = nullptr;
        for (Enemy* e : soldiers())
            if (!e->isDying())
                target = e;
        // Shoots at most once a frame, at a soldier who is not already dying, so that rounds are
        // not wasted on one who is falling. Box 0 is the head.
        if (target && savedProgress().bullets[0] > 0)
            shootAt(target, 0);
        step();
    }
    ASSERT_NE(findOne<SuccessScreen>(), nullptr) << "rounds left " << savedProgress().bullets[0];
    EXPECT_EQ(savedProgress().money, 5 * 150);
    EXPECT_EQ(savedProgress().levelStars[1], 1);
}

// Who can fire keeps what they carry, however little money is left.
TEST_F(HudTest, APlayerWhoCanFireKeepsTheCarriedWeapon) {
    // Three ways of still being able to fire, all with weapon 2: rounds in stock, money for a
    // pack, or money to mend a broken weapon.
    struct Case {
        const char* what;
        int rounds, money;
        float condition;
    } cases[] = {{"rounds left", 3, 0, 1.0f},
                 {"money for a pack", 0, 1800, 1.0f},
                 {"broken, with money for the repair", 5, 50000, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        savedProgress().gunOwnership[0] = OWN_HAVE;
        savedProgress().gunOwnership[2] = OWN_CARRIED;
        savedProgress().carriedGun = 2;
        savedProgress().bullets[2] = c.rounds;
        // The starter rifle is given no rounds, so a free pack handed out by mistake would show as
        // 20 in the last check.
        savedProgress().bullets[0] = 0;
        savedProgress().gunCondition[2] = c.condition;
        setMoney(c.money);
        startMission(1, 0);
        EXPECT_EQ(savedProgress().carriedGun, 2);
        EXPECT_EQ(savedProgress().bullets[0], 0);
    }
}

TEST_F(HudTest, TheEndlessScoreIsKillsSquaredPerSecondTimesAHundred) {
    startMission(kEndlessLevel, 0);
    runSettings().endlessKills = 20;
    // 20 kills squared are 400, divided by 100 seconds is 4, times a hundred is 400. One frame is
    // enough to refresh the score without the clock moving on.
    mission().clock = 100;
    step();
    EXPECT_EQ(runSettings().endlessScore, 400);
    EXPECT_EQ(hud()->scoreLabel->string(), "400");
}

TEST_F(HudTest, TheEquipmentBarShowsTheWornPiecesCondition) {
    savedProgress().wornEquipment = 1;
    savedProgress().equipmentCondition[1] = 0.5f;
    startMission(4);
    step();
    ASSERT_NE(hud()->equipBar, nullptr);
    // Half the condition shows half the bar, so the full width is 57.
    EXPECT_FLOAT_EQ(hud()->equipBar->textureRect().size.width, 28.5f);
    EXPECT_GT(hud()->barBatch->zOrder(), 0); // over the plates they sit in
    savedProgress().wornEquipment = -1;
    // The bar is made at the start of a mission and only for a worn piece. Code that uses equipBar
    // therefore has to expect null.
    startMission(4);
    EXPECT_EQ(hud()->equipBar, nullptr);
}

} // namespace
