// The scope view: breath, recoil, the magazine display, the bolt, wear and the repair dialog,
// and what one shot does to the figures under the cross-hair.
#include "BattleFixture.h"
#include "game/shell/Progress.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MotionStreak.h"
#include "game/battle/EnemyHealthBar.h"
#include "game/battle/FireButton.h"
#include "game/battle/MissionLayers.h"
#include "game/shell/BattleEffects.h"
#include "game/shell/Dialog.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameTables.h"
#include "game/shell/RunSettings.h"

#include <set>

namespace {

// A figure whose boxes under the cross-hair the test chooses, so that overlapping boxes and
// overlapping figures can be set up exactly.
class PlacedEnemy : public Enemy {
public:
    using Enemy::Enemy;
    // Needs a running battlefield. The figure goes into the node tree to be stepped and into the
    // enemy list as well, which is where the battlefield keeps its figures. The boxes are set
    // before either, so the figure never stands on the field without them.
    static PlacedEnemy* make(int kind, std::set<int> boxes) {
        Battlefield* battlefield = runningBattlefield();
        auto* e = eng::adoptCreated(new PlacedEnemy(*battlefield), [kind](PlacedEnemy* p) {
            return p->initEnemy(kind, {500, 300}, 1, 14);
        });
        e->boxesUnderAim = std::move(boxes);
        battlefield->addChild(e);
        battlefield->enemyList().emplace_back(e);
        return e;
    }
    // Replaces the geometry with a plain lookup, so a test can change the set between shots to
    // turn a hit into a miss. Box 0 is the head; boxes 1 to 3 count as body.
    bool isHit(int box) override { return boxesUnderAim.contains(box); }
    std::set<int> boxesUnderAim;
};

class ScopeTest : public BattleFixture {
protected:
    // Only the placed figures, in an open scope with a ready bolt.
    void openOnEmptyField(int level = 4, int aimingMode = 1) {
        // Mode 1 is the default and does not allow breath to be held; the breath tests pass 0 for
        // tilt aiming. Anything the mission should start with, such as the carried gun, has to be
        // set before this call.
        startMission(level, 1, aimingMode);
        for (Enemy* e : enemies())
            field()->removeEnemy(e);
        aimAt({500, 300});
    }
    void waitForBolt() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with a bolt that is not ready.
        ASSERT_TRUE(stepUntil([] { return scope()->shellState == Scope::kShellReady; }, 200));
    }
    template <class T> int countOn(eng::Node* parent) const {
        int n = 0;
        for (eng::Node* child : parent->children())
            n += dynamic_cast<T*>(child) ? 1 : 0;
        return n;
    }
    // Markers come in the order they were added to the HUD, so a test can take the newest kill
    // from the end of the list.
    static std::vector<EffectSprite*> markersOnHud() {
        std::vector<EffectSprite*> out;
        for (eng::Node* child : hud()->children())
            if (auto* e = dynamic_cast<EffectSprite*>(child))
                out.push_back(e);
        return out;
    }
    static bool shows(const eng::Sprite* sprite, const char* frame) {
        return sprite->isFrameDisplayed(eng::SpriteFrameCache::instance().spriteFrameByName(frame));
    }
};

TEST_F(ScopeTest, BreathLastsByTheWeaponAndRecoversIn375Frames) {
    struct Case {
        int gun;
        int frames;
    };
    // A full breath is 150 units. Weapon 0 uses it up in 270 frames, about 0.56 a frame; weapon 9
    // takes ten times as long. Recovery does not depend on the weapon: 150 / 0.4 = 375 frames.
    for (const Case& c : {Case{0, 270}, Case{9, 2700}}) {
        savedProgress().carriedGun = c.gun;
        openOnEmptyField(1, 0);
        scope()->holdBreath();
        EXPECT_TRUE(shows(scope()->crosshair, c.gun == 9 ? "crmar_2_1.png" : "crmar_0_1.png"));
        int frames = 0;
        // The hold has to end by itself when the breath runs out. The limit of 5000 turns a hold
        // that never ends into a failed comparison instead of a hang.
        while (scope()->breathHeld && frames < 5000) {
            step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.gun;
        EXPECT_FLOAT_EQ(scope()->breathUsed, 150);
        EXPECT_TRUE(shows(scope()->crosshair, c.gun == 9 ? "crmar_2_0.png" : "crmar_0_0.png"));
        // Exhausted breath comes back at 0.4 a frame.
        frames = 0;
        while (scope()->breathUsed > 0 && frames < 1000) {
            step();
            ++frames;
        }
        EXPECT_EQ(frames, 375) << c.gun;
    }
}

TEST_F(ScopeTest, TheBreathBarShortensAsBreathIsUsedAndShowsOnlyInTiltAiming) {
    openOnEmptyField(1, 0);
    scope()->breathUsed = 60;
    scope()->breathHeld = true;
    step();
    EXPECT_TRUE(scope()->breathBar->isVisible());
    // Read after the step, because holding the breath has used a little more than the 60 set
    // above. With exactly 60 the rectangle would be (0, 60, 152, 90): the top edge moves down as
    // the height shrinks, so the two always add up to 150.
    const float used = scope()->breathUsed;
    EXPECT_EQ(scope()->breathBar->textureRect(), eng::Rect(0, used, 152, 150 - used));
    // The mode is looked at while the mission runs, so a change takes effect on the next frame
    // without rebuilding the scope.
    savedProgress().aimMode = 1;
    step();
    EXPECT_FALSE(scope()->breathBar->isVisible());
}

TEST_F(ScopeTest, BreathIsHeldOnlyInTiltAimingWithTheScopeOpen) {
    startMission(1, 1, 0);
    scope()->holdBreath(); // closed
    EXPECT_FALSE(scope()->breathHeld);
    savedProgress().aimMode = 1;
    // The scope is open from here on, so only the aiming mode can be the reason for the second
    // refusal.
    aimAt({500, 300});
    scope()->holdBreath();
    EXPECT_FALSE(scope()->breathHeld);
}

TEST_F(ScopeTest, AShotSpendsABulletAlertsTheFieldAndKicks) {
    openOnEmptyField();
    const int bullets = savedProgress().bullets[0], shots = savedProgress().shotsFired;
    ASSERT_FALSE(mission().alerted);
    step(); // the magazine fills on the first frame
    audio().takeEffectLog();
    scope()->pressFire();
    EXPECT_EQ(savedProgress().bullets[0], bullets - 1);
    EXPECT_EQ(savedProgress().shotsFired, shots + 1);
    // The full magazine is five rounds with tags 50 to 54. A shot takes away the highest tag, so
    // 54 is gone and 53 is still there.
    EXPECT_EQ(scope()->magazine, 4);
    EXPECT_EQ(scope()->getChildByTag(54), nullptr);
    EXPECT_NE(scope()->getChildByTag(53), nullptr);
    EXPECT_TRUE(mission().alerted);
    const auto log = audio().takeEffectLog();
    EXPECT_TRUE(played(log, "s_alarm_0.mp3"));
    EXPECT_TRUE(played(log, "fire_0.mp3"));
    EXPECT_TRUE(played(log, "hit_sound_0.mp3"));
    EXPECT_TRUE(shows(field()->fireButton.get(), "hit_1.png"));
    EXPECT_EQ(scope()->shellState, Scope::kShellFlying);
    // Missed: a puff of dust where the shot landed.
    EXPECT_FALSE(scope()->shotHit);
    EXPECT_EQ(countOn<BattleEffects>(field()), 1);

    // The kick lasts 14 frames with the cross-hair enlarged throughout. The fifteenth step has to
    // put both the position and the scale back exactly, or the aim would drift from shot to shot.
    for (int frame = 1; frame <= 14; ++frame) {
        step();
        EXPECT_LE(std::abs(scope()->positionX()), 6) << frame;
        EXPECT_LE(std::abs(scope()->positionY()), 6) << frame;
        EXPECT_FLOAT_EQ(scope()->crosshair->scale(), 1.05f);
    }
    step();
    EXPECT_EQ(scope()->position(), eng::Vec2(0, 0));
    EXPECT_FLOAT_EQ(scope()->crosshair->scale(), 1.0f);
}

TEST_F(ScopeTest, TheTracerFliesToTheCrossHairAndGoesOnceItsTrailHasFaded) {
    openOnEmptyField();
    scope()->pressFire();
    eng::MotionStreak* streak = findOne<eng::MotionStreak>();
    ASSERT_NE(streak, nullptr);
    // The trail hangs under a node of its own at (800, 0), so its positions are relative to that.
    // The (-400, 240) below is therefore (400, 240) in the scope.
    EXPECT_EQ(streak->parent()->parent(), scope());
    EXPECT_EQ(streak->parent()->position(), eng::Vec2(800, 0));
    step(6);
    EXPECT_EQ(streak->position(), eng::Vec2(-400, 240)); // the screen centre
    step(7);
    EXPECT_EQ(findOne<eng::MotionStreak>(), nullptr);
}

TEST_F(ScopeTest, OnlyTheFirstShotSoundsTheAlarm) {
    openOnEmptyField();
    scope()->pressFire();
    // Without this wait the second press could be held back by the bolt, and a missing alarm would
    // prove nothing.
    waitForBolt();
    audio().takeEffectLog();
    scope()->pressFire();
    EXPECT_FALSE(played(audio().takeEffectLog(), "s_alarm_0.mp3"));
}

TEST_F(ScopeTest, TheBoltHoldsTheNextShotUntilTheCaseLandsExceptForWeaponNine) {
    for (int gun : {0, 9}) {
        savedProgress().carriedGun = gun;
        openOnEmptyField();
        const int bullets = savedProgress().bullets[gun];
        scope()->pressFire();
        step();
        // Pressed one frame after the first shot, while the case is still in the air. Weapon 0
        // ignores it and has spent one bullet; weapon 9 fires again and has spent two.
        scope()->pressFire();
        EXPECT_EQ(savedProgress().bullets[gun], bullets - (gun == 9 ? 2 : 1)) << gun;
        ASSERT_TRUE(stepUntil([] { return scope()->shellState == Scope::kShellLanded; }, 200));
        // Landed is a passing state: the bolt becomes ready, and the fire button gets its normal
        // picture back, in the frames after it.
        step(2); // both of weapon 9's cases
        EXPECT_EQ(scope()->shellState, Scope::kShellReady);
        EXPECT_TRUE(shows(field()->fireButton.get(), "hit_0.png"));
    }
}

TEST_F(ScopeTest, TheMagazineDisplayRefillsForFreeAfterFiveShots) {
    openOnEmptyField();
    // The magazine is filled by a frame, not when the scope is built, so the rounds do not exist
    // before this step.
    step();
    for (int tag = 50; tag <= 54; ++tag)
        EXPECT_NE(scope()->getChildByTag(tag), nullptr) << tag;
    const int bullets = savedProgress().bullets[0];
    for (int shot = 0; shot < 5; ++shot) {
        waitForBolt();
        scope()->pressFire();
    }
    // The empty magazine is visible only until the next frame, so it has to be checked before any
    // step.
    EXPECT_EQ(scope()->magazine, 0);
    for (int tag = 50; tag <= 54; ++tag)
        EXPECT_EQ(scope()->getChildByTag(tag), nullptr) << tag;
    audio().takeEffectLog();
    step();
    EXPECT_EQ(scope()->magazine, 5);
    EXPECT_TRUE(played(audio().takeEffectLog(), "danjia_0.mp3"));
    for (int tag = 50; tag <= 54; ++tag)
        EXPECT_NE(scope()->getChildByTag(tag), nullptr) << tag;
    // Five shots cost five bullets. The refill changes only the display, because each bullet was
    // already taken from the stock when it was fired.
    EXPECT_EQ(savedProgress().bullets[0], bullets - 5);
}

TEST_F(ScopeTest, WithNoBulletsTheShotFirstOffersAmmunitionForMoney) {
    openOnEmptyField();
    savedProgress().bullets[0] = 1;
    scope()->pressFire();
    EXPECT_EQ(savedProgress().bullets[0], 0);
    waitForBolt();
    // Without the 1500 the refill costs, the notice shows and nothing is fired.
    setMoney(1499);
    const int shots = savedProgress().shotsFired;
    scope()->pressFire();
    EXPECT_EQ(savedProgress().bullets[0], 0);
    EXPECT_EQ(savedProgress().shotsFired, shots);
    EXPECT_EQ(savedProgress().money, 1499);
    EXPECT_EQ(runSettings().noMoneyShowing, 1);
    // With it, 20 bullets are bought and the shot goes.
    setMoney(1500);
    scope()->pressFire();
    EXPECT_EQ(savedProgress().money, 0);
    // One press buys and fires: 0 + 20 bought - 1 fired = 19.
    EXPECT_EQ(savedProgress().bullets[0], 19);
    EXPECT_EQ(savedProgress().shotsFired, shots + 1);
}

TEST_F(ScopeTest, EveryShotWearsTheRifleAndTheBreakingPressOpensTheRepairDialog) {
    // The first rifle is put down as well as the second taken up, so that only one weapon is
    // marked as carried.
    savedProgress().gunOwnership[0] = OWN_HAVE;
    savedProgress().gunOwnership[1] = OWN_CARRIED;
    savedProgress().carriedGun = 1; // a full repair costs 10000
    openOnEmptyField();
    scope()->pressFire();
    // A shot takes 0.002 off the condition, from 1.0 to 0.998.
    EXPECT_NEAR(savedProgress().gunCondition[1], 0.998f, 1e-6);
    waitForBolt();
    // Less than one shot's wear is left. Subtracting 0.002 would give -0.0005, so the condition
    // has to stop at exactly 0, and the press opens the dialog without spending a bullet or
    // counting a shot.
    savedProgress().gunCondition[1] = 0.0015f;
    const int bullets = savedProgress().bullets[1], shots = savedProgress().shotsFired;
    scope()->pressFire();
    EXPECT_EQ(savedProgress().gunCondition[1], 0.0f);
    EXPECT_EQ(savedProgress().bullets[1], bullets);
    EXPECT_EQ(savedProgress().shotsFired, shots);
    Dialog* dialog = findOne<Dialog>();
    ASSERT_NE(dialog, nullptr);
    // The dialog belongs to the mission host, not to the scope, so it does not move with the
    // recoil or disappear when the scope closes.
    EXPECT_EQ(dialog->parent(), host());
    EXPECT_EQ(runSettings().dialogId, 17);
    EXPECT_EQ(runSettings().dialogText, std::string(g_sMessage[48]) + "10000");
}

TEST_F(ScopeTest, HeadShotsTakeHeadDamageAndBodyShotsBodyDamage) {
    startMission(4, 1); // 12 hit points
    mission().alerted = false;
    // A real soldier with its own boxes, unlike the placed figures below, so this also covers the
    // aim geometry.
    Enemy* e = soldiers().front();
    shootAt(e, 0);
    EXPECT_TRUE(scope()->shotHit);
    EXPECT_EQ(e->hitPoints, 12 - 8);
    EXPECT_EQ(countOn<BattleEffects>(field()), 1); // blood, no dust
    shootAt(e, 1);
    // 12 points less 8 for the head and 2 for the body leave 2, so the soldier is still standing
    // after both shots.
    EXPECT_EQ(e->hitPoints, 12 - 8 - 2);
    EXPECT_EQ(countOn<BattleEffects>(field()), 1);
}

TEST_F(ScopeTest, AHeadAndABodyBoxUnderTheAimCountAsOneHeadHit) {
    openOnEmptyField();
    PlacedEnemy* e = PlacedEnemy::make(1, {0, 1, 2, 3});
    const int hitPoints = e->hitPoints;
    scope()->pressFire();
    // All four boxes are under the aim, yet 8 points are lost. Adding up the boxes would take 8 +
    // 3 * 2 = 14.
    EXPECT_EQ(e->hitPoints, hitPoints - g_GunTable[0][GUN_HEAD_DAMAGE]);
}

TEST_F(ScopeTest, OneShotHitsEveryFigureUnderTheAimButNotTheDying) {
    openOnEmptyField();
    PlacedEnemy* front = PlacedEnemy::make(1, {2});
    PlacedEnemy* behind = PlacedEnemy::make(2, {0});
    PlacedEnemy* dying = PlacedEnemy::make(3, {0, 1});
    // A figure counts as dying by its action, not by its hit points, which are still full here.
    // The base shifts the action number, so it has to be added before the state.
    dying->action = dying->actionBase() + Enemy::kDie;
    const int hitPoints = front->hitPoints, dyingPoints = dying->hitPoints;
    scope()->pressFire();
    EXPECT_EQ(front->hitPoints, hitPoints - 2);
    // Measured against the front figure's starting points, so the test relies on kinds 1 and 2
    // starting with the same number.
    EXPECT_EQ(behind->hitPoints, hitPoints - 8);
    EXPECT_EQ(dying->hitPoints, dyingPoints);
}

TEST_F(ScopeTest, ADyingFigureAloneUnderTheAimIsAMiss) {
    openOnEmptyField();
    PlacedEnemy* dying = PlacedEnemy::make(1, {0});
    dying->action = Enemy::kDie;
    scope()->pressFire();
    EXPECT_FALSE(scope()->shotHit);
}

TEST_F(ScopeTest, KillsMakeMarkersAndAHeadShotKillFlashesWhite) {
    openOnEmptyField();
    PlacedEnemy* body = PlacedEnemy::make(1, {1});
    // Exactly one body hit's damage, so the shot kills and the hit points end at 0, not below.
    body->hitPoints = 2;
    scope()->pressFire();
    auto markers = markersOnHud();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->effectId, SpriteEffectId::kKill);
    EXPECT_EQ(mission().combo.count, 1);
    EXPECT_EQ(field()->killFlash->opacity(), 0);
    // Taken off the field so that the second shot can reach only the new figure.
    field()->removeEnemy(body);

    PlacedEnemy* head = PlacedEnemy::make(1, {0});
    head->hitPoints = 8;
    const int heads = savedProgress().medalHeadShots;
    waitForBolt();
    scope()->pressFire();
    markers = markersOnHud();
    // The first marker is still on the HUD when the second kill comes, so there are two and the
    // new one is last.
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[1]->effectId, SpriteEffectId::kHeadShot);
    EXPECT_EQ(savedProgress().medalHeadShots, heads + 1);
    EXPECT_EQ(field()->killFlash->opacity(), 150);
    // The white flash fades in 0.4 s.
    step(25);
    // Sixty steps are one second, so 25 steps are about 0.42 s, just past the end of the fade.
    EXPECT_EQ(field()->killFlash->opacity(), 0);
}

// What a kill counts does not hang on its picture: with no marker frame to show, a head shot
// still counts for today's task, the statistics, the medals and the combo.
TEST_F(ScopeTest, AKillWithoutItsMarkerFrameStillCounts) {
    openOnEmptyField();
    eng::SpriteFrameCache noFrames;
    // An empty cache makes every frame lookup fail for this one shot, which leaves the kill
    // without a picture.
    host()->frameCache = &noFrames;
    const int heads = savedProgress().medalHeadShots, headStat = savedProgress().headShots,
              headTask = savedProgress().dailyTasks[4][0];
    PlacedEnemy* head = PlacedEnemy::make(1, {0});
    head->hitPoints = 1;
    scope()->pressFire();
    // Put back before the checks: the empty cache is a local that ends with the test, while the
    // host lives on and would keep a dangling pointer.
    host()->frameCache = &eng::SpriteFrameCache::instance();
    EXPECT_TRUE(markersOnHud().empty());
    EXPECT_EQ(savedProgress().medalHeadShots, heads + 1);
    EXPECT_EQ(savedProgress().headShots, headStat + 1);
    EXPECT_EQ(savedProgress().dailyTasks[4][0], headTask + 1);
    EXPECT_EQ(mission().combo.count, 1);
}

// Shooting a hostage loses the mission; it is never a feat: no 爆头!, no combo and its sound,
// no head shot for the daily task or the medals.
TEST_F(ScopeTest, AHostageHitIsNeverAHeadShotNorACombo) {
    for (const std::set<int>& boxes : {std::set<int>{0}, std::set<int>{1}}) {
        SCOPED_TRACE(boxes.contains(0) ? "head" : "body");
        openOnEmptyField();
        // A combo already running at 3 shows both faults at once: a hostage must neither raise the
        // count nor reset it.
        mission().combo = {3, 100};
        const int heads = savedProgress().medalHeadShots, headStat = savedProgress().headShots,
                  headTask = savedProgress().dailyTasks[4][0];
        // Kind 4 is the hostage. It is killed by a body hit as well as by a head hit, so both
        // boxes are tried.
        PlacedEnemy* hostage = PlacedEnemy::make(4, boxes);
        audio().takeEffectLog();
        scope()->pressFire();
        EXPECT_LE(hostage->hitPoints, 0) << "any hit kills a hostage";
        EXPECT_TRUE(markersOnHud().empty());
        EXPECT_EQ(savedProgress().medalHeadShots, heads);
        EXPECT_EQ(savedProgress().headShots, headStat);
        EXPECT_EQ(savedProgress().dailyTasks[4][0], headTask);
        EXPECT_EQ(mission().combo.count, 3);
        EXPECT_EQ(field()->killFlash->opacity(), 0);
        for (const std::string& sound : audio().takeEffectLog())
            EXPECT_FALSE(sound.starts_with("combo_")) << sound;
        EXPECT_NE(scope()->getChildByTag(Scope::kHitMarkTag), nullptr) << "the hit itself still shows";
    }
}

// Every hit flashes a mark round the cross-hair, a miss none; a figure that stands through a
// hit shows what is left of its hit points over its head.
TEST_F(ScopeTest, EveryHitShowsAMarkAndAStandingFigureItsHealth) {
    openOnEmptyField();
    PlacedEnemy* tough = PlacedEnemy::make(1, {1});
    // Both values are raised together because the bar shows one as a share of the other. A body
    // hit of 2 then leaves 38 of 40, a share of 0.95.
    tough->hitPoints = tough->fullHitPoints = 40;
    const int body = g_GunTable[savedProgress().carriedGun][GUN_BODY_DAMAGE];
    scope()->pressFire();
    EXPECT_EQ(tough->hitPoints, 40 - body);
    EXPECT_NE(scope()->getChildByTag(Scope::kHitMarkTag), nullptr);
    EXPECT_TRUE(markersOnHud().empty()) << "no kill marker for a hit that does not kill";
    ASSERT_NE(tough->healthBar, nullptr);
    EXPECT_FLOAT_EQ(tough->healthBar->shownShare(), static_cast<float>(40 - body) / 40);
    EXPECT_TRUE(tough->healthBar->isVisible());
    // The mark is short: gone well before the bolt is back.
    step(30);
    EXPECT_EQ(scope()->getChildByTag(Scope::kHitMarkTag), nullptr);

    waitForBolt();
    // The figure stays where it is but is no longer under the aim. The earlier mark has already
    // gone, so a mark found after this shot could only come from the miss.
    tough->boxesUnderAim.clear();
    scope()->pressFire();
    EXPECT_EQ(scope()->getChildByTag(Scope::kHitMarkTag), nullptr) << "a miss shows no mark";

    waitForBolt();
    tough->boxesUnderAim = {1};
    // One point left makes the next body hit a kill.
    tough->hitPoints = 1;
    scope()->pressFire();
    EXPECT_NE(scope()->getChildByTag(Scope::kHitMarkTag), nullptr) << "a kill is a hit too";
    // The mark is there at once, but the bar is hidden by the figure's own update, which needs a
    // frame.
    step();
    EXPECT_FALSE(tough->healthBar->isVisible()) << "a falling figure shows no bar";
}

// A figure one shot kills never shows a bar.
TEST_F(ScopeTest, AFigureKilledAtOnceShowsNoHealthBar) {
    openOnEmptyField();
    PlacedEnemy* weak = PlacedEnemy::make(1, {1});
    weak->hitPoints = 1;
    scope()->pressFire();
    // The bar is created by the first hit a figure survives, so code that uses it has to expect
    // null until then.
    EXPECT_EQ(weak->healthBar, nullptr);
}

// The two counters and the medal held before the shot, then the medal expected after it and
// whether a badge appears on the HUD.
struct MedalCase {
    int kills, heads, medalBefore;
    int medalAfter;
    bool badge;
};

class MedalTest : public ScopeTest, public ::testing::WithParamInterface<MedalCase> {};

// Medals are checked when a shot hits, and a counter has to equal a threshold exactly. A value
// already past it, such as 51 for the threshold of 50, earns nothing.
TEST_P(MedalTest, AMedalNeedsTheCounterAtItsExactValueAtAHit) {
    const MedalCase& c = GetParam();
    openOnEmptyField();
    // The figure survives, so the shot leaves the counters set below as they are. A kill would add
    // one and move them off the threshold.
    PlacedEnemy::make(1, {1}); // a body hit that does not kill
    savedProgress().medalKills = c.kills;
    savedProgress().medalHeadShots = c.heads;
    savedProgress().medal = c.medalBefore;
    scope()->pressFire();
    EXPECT_EQ(savedProgress().medal, c.medalAfter);
    EXPECT_EQ(countOn<BattleEffects>(hud()), c.badge ? 1 : 0);
}

// The thresholds are 50 kills for medal 1, 100 head shots for 2, 500 kills for 3, 1000 head shots
// for 4 and 5000 kills for 5. In the last case 500 kills stand for 3 and 1000 head shots for 4,
// but 4 is already held, so nothing changes and no badge is shown.
INSTANTIATE_TEST_SUITE_P(Medals, MedalTest,
                         ::testing::Values(MedalCase{50, 0, 0, 1, true}, MedalCase{51, 0, 0, 0, false},
                                           MedalCase{50, 0, 1, 1, false}, MedalCase{0, 100, 1, 2, true},
                                           MedalCase{500, 0, 2, 3, true}, MedalCase{0, 1000, 3, 4, true},
                                           MedalCase{5000, 0, 4, 5, true}, MedalCase{4999, 999, 0, 0, false},
                                           // The highest medal earned never goes down.
                                           MedalCase{0, 100, 3, 3, false}, MedalCase{50, 0, 5, 5, false},
                                           MedalCase{500, 1000, 4, 4, false}));

} // namespace
