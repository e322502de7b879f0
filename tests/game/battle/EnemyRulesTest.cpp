/*
 * Applies the rules for a soldier's death, a freed hostage and a hit on the player directly to
 * data objects, with no battlefield or HUD set up. Mission holds what counts now, SavedProgress
 * and RunSettings what outlasts it, and a check builds fresh ones, so no result leans on an
 * earlier test.
 */
#include "game/battle/EnemyRules.h"

#include "game/battle/Mission.h"
#include "game/shell/Feats.h"
#include "game/shell/GameTables.h"
#include "game/shell/RunSettings.h"
#include "game/shell/SavedProgress.h"

#include <gtest/gtest.h>

namespace {

TEST(EnemyRules, ASoldiersDeathCountsItsKillEverywhereAndLeavesOneFewer) {
    const eng::RefPtr<Mission> mission = Mission::make();
    mission->liveEnemies = 3;
    SavedProgress progress;
    RunSettings run;
    countSoldierDeath(*mission, progress, run);
    countSoldierDeath(*mission, progress, run);
    EXPECT_EQ(mission->liveEnemies, 1);
    EXPECT_EQ(run.endlessKills, 2);
    EXPECT_EQ(progress.kills, 2);
    EXPECT_EQ(progress.medalKills, 2);
    EXPECT_EQ(progress.dailyTasks[static_cast<int>(DailyTask::Kills)][0], 2);
}

TEST(EnemyRules, AFreedHostageCountsForTodayAndLeavesTheMission) {
    const eng::RefPtr<Mission> mission = Mission::make();
    mission->hostages = 1;
    SavedProgress progress;
    freeHostage(*mission, progress);
    EXPECT_EQ(mission->hostages, 0);
    EXPECT_EQ(progress.dailyTasks[static_cast<int>(DailyTask::HostagesFreed)][0], 1);
}

TEST(EnemyRules, AHitOnThePlayerTakesWhatTheArmourLetsThrough) {
    struct Case {
        int worn;
        float healthAfter;
    };
    const int equip = 0;
    // The expectation is worked out from the table, so it follows a change of the piece's
    // percentage: at 50 percent a hit of 0.2 would cost 0.1 and leave 0.9. Without equipment (-1)
    // the whole 0.2 goes through.
    const float passed = static_cast<float>(g_EquipTable[equip][EQUIP_PASS_PERCENT]) / 100.0f;
    const Case cases[] = {{-1, 0.8f}, {equip, 1.0f - 0.2f * passed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worn);
        const eng::RefPtr<Mission> mission = Mission::make();
        mission->health = 1.0f;
        SavedProgress progress;
        progress.wornEquipment = c.worn;
        const ArmourHit hit = hitPlayer(*mission, progress, 0.2f);
        EXPECT_FLOAT_EQ(mission->health, c.healthAfter);
        EXPECT_FLOAT_EQ(hit.healthLost, 1.0f - c.healthAfter);
        EXPECT_FALSE(hit.renewed);
    }
}

} // namespace
