/*
 * Checks the shot and hit rules by calling fireShot and hitFigure directly on a new Mission and a
 * new SavedProgress, with no scene or touches. The rules write to both objects: the mission holds
 * the alert and the combo, the progress holds rounds, wear and head-shot counters. What happened
 * in one call comes back as a ShotFired or FigureHit, so the tests compare that result with the
 * stored state.
 */
#include "game/battle/ShotRules.h"

#include "game/battle/Mission.h"
#include "game/shell/Feats.h"
#include "game/shell/GameTables.h"
#include "game/shell/SavedProgress.h"
#include "game/shell/Wear.h"

#include <gtest/gtest.h>

namespace {

constexpr int kGun = 2;
// Both damages are read from the gun table, so the kill thresholds below stay exact when the
// weapon is rebalanced.
const int kHeadDamage = g_GunTable[kGun][GUN_HEAD_DAMAGE];
const int kBodyDamage = g_GunTable[kGun][GUN_BODY_DAMAGE];

TEST(ShotRules, AShotSpendsARoundWearsTheWeaponAndTheFirstRaisesTheAlert) {
    const eng::RefPtr<Mission> mission = Mission::make();
    SavedProgress progress;
    const int bullets = progress.bullets[kGun];
    const ShotFired first = fireShot(*mission, progress, kGun);
    EXPECT_TRUE(first.fired);
    EXPECT_TRUE(first.alertedNow);
    EXPECT_TRUE(mission->alerted);
    const ShotFired second = fireShot(*mission, progress, kGun);
    EXPECT_TRUE(second.fired);
    // The alert is already up, so alertedNow marks only the shot that raised it, while
    // mission->alerted stays set.
    EXPECT_FALSE(second.alertedNow);
    EXPECT_EQ(progress.bullets[kGun], bullets - 2);
    EXPECT_EQ(progress.shotsFired, 2);
    EXPECT_FLOAT_EQ(progress.gunCondition[kGun], 1.0f - 2 * kWearPerShot);
}

TEST(ShotRules, AWornOutWeaponSpendsNothingAndRaisesNoAlert) {
    const eng::RefPtr<Mission> mission = Mission::make();
    SavedProgress progress;
    // Half a shot's wear is left: condition above zero but below kWearPerShot already keeps the
    // weapon from firing.
    progress.gunCondition[kGun] = kWearPerShot / 2;
    const int bullets = progress.bullets[kGun];
    const ShotFired shot = fireShot(*mission, progress, kGun);
    EXPECT_FALSE(shot.fired);
    EXPECT_FALSE(mission->alerted);
    EXPECT_EQ(progress.bullets[kGun], bullets);
    EXPECT_EQ(progress.shotsFired, 0);
}

TEST(ShotRules, AHitTakesItsDamageAndAKillCountsTheComboAndAHeadShotTheFeats) {
    struct Case {
        HitBox box;
        bool hostage;
        int hitPoints;
        bool killed, headShot;
        int headShots; // counted in each of today's task, the statistics and the medals
    };
    // The rows sit on the kill boundary: hit points equal to the damage reach 0 and kill, one
    // point more leaves 1 and does not.
    const Case cases[] = {
        {HitBox::Head, false, kHeadDamage, true, true, 1},
        {HitBox::Body, false, kBodyDamage, true, false, 0},
        {HitBox::Head, false, kHeadDamage + 1, false, false, 0},
        {HitBox::Body, false, kBodyDamage + 1, false, false, 0},
        // A hostage shot is a loss, never a feat.
        {HitBox::Head, true, kHeadDamage, false, false, 0},
        {HitBox::Body, true, 1, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.box == HitBox::Head ? "head " : "body ") << c.hostage << " " << c.hitPoints);
        const eng::RefPtr<Mission> mission = Mission::make();
        mission->combo = {3, 10};
        SavedProgress progress;
        int hitPoints = c.hitPoints;
        const FigureHit hit = hitFigure(*mission, progress, kGun, c.box, c.hostage, hitPoints);
        // Damage comes off a hostage too, and the result is not clamped: the last row ends at 1 -
        // kBodyDamage.
        EXPECT_EQ(hitPoints, c.hitPoints - (c.box == HitBox::Head ? kHeadDamage : kBodyDamage));
        EXPECT_EQ(hit.killed, c.killed);
        EXPECT_EQ(hit.headShot, c.headShot);
        EXPECT_EQ(hit.combo, c.killed ? 4 : 0);
        EXPECT_EQ(mission->combo.count, c.killed ? 4 : 3);
        // A kill raises the combo from 3 to 4 and restarts its timer at 280 frames; without one,
        // count and timer keep their 3 and 10.
        EXPECT_EQ(mission->combo.framesLeft, c.killed ? 280 : 10);
        EXPECT_EQ(progress.headShots, c.headShots);
        EXPECT_EQ(progress.medalHeadShots, c.headShots);
        EXPECT_EQ(progress.dailyTasks[static_cast<int>(DailyTask::HeadShots)][0], c.headShots);
        EXPECT_EQ(progress.kills, 0) << "a kill is counted when the figure has died";
    }
}

TEST(ShotRules, TheHeadShotThatMeetsAMilestoneRaisesItsMedal) {
    const eng::RefPtr<Mission> mission = Mission::make();
    SavedProgress progress;
    progress.medal = 1;
    progress.medalHeadShots = 99;
    int hitPoints = 1;
    const FigureHit hit = hitFigure(*mission, progress, kGun, HitBox::Head, false, hitPoints);
    // medalsRaised is a bit mask, not a count: the 100th head shot sets bit 1, giving the value 2.
    EXPECT_EQ(hit.medalsRaised, 1u << 1);
    EXPECT_EQ(progress.medal, 2);
    // The first hit used up the hit points, so they are set again for a second kill. That head
    // shot is past the milestone and raises nothing.
    hitPoints = 1;
    EXPECT_EQ(hitFigure(*mission, progress, kGun, HitBox::Head, false, hitPoints).medalsRaised, 0u);
}

} // namespace
