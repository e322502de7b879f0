/*
 * Follows feats from the counting calls into SavedProgress, where one kill feeds the daily task,
 * the lifetime statistic and the medal counter together. Awarding medals is a separate step that
 * reads only the medal counters and the medal held.
 */
#include "game/shell/Feats.h"
#include "game/shell/SavedProgress.h"

#include <gtest/gtest.h>

namespace {

TEST(Feats, AKillAndAHeadShotCountTodayTheStatisticsAndTheMedalCounters) {
    SavedProgress progress;
    countKill(progress);
    countKill(progress);
    countHeadShot(progress);
    countDailyTask(progress, DailyTask::HostagesFreed);
    EXPECT_EQ(progress.dailyTasks[static_cast<int>(DailyTask::Kills)][0], 2);
    EXPECT_EQ(progress.dailyTasks[static_cast<int>(DailyTask::HeadShots)][0], 1);
    EXPECT_EQ(progress.dailyTasks[static_cast<int>(DailyTask::HostagesFreed)][0], 1);
    EXPECT_EQ(progress.kills, 2);
    EXPECT_EQ(progress.medalKills, 2);
    EXPECT_EQ(progress.headShots, 1);
    EXPECT_EQ(progress.medalHeadShots, 1);
    EXPECT_EQ(progress.dailyTasks[static_cast<int>(DailyTask::Kills)][1], 0) << "counting marks nothing done";
}

TEST(Feats, AMedalIsEarnedWhenItsCounterStandsAtItsMilestone) {
    struct Case {
        int kills, headShots, medalBefore;
        int medalAfter;
        unsigned raised;
    };
    // A milestone counts only when met exactly, so 51 kills raise nothing. Each new medal sets its
    // own bit: 50 kills with 100 head shots earn two at once, 0b11. Medals already held are not
    // raised again.
    const Case cases[] = {
        {49, 0, 0, 0, 0},
        {50, 0, 0, 1, 1u << 0},
        {51, 0, 1, 1, 0},
        {50, 100, 0, 2, 0b11},
        {500, 99, 2, 3, 1u << 2},
        {500, 100, 3, 3, 0},
        {1000, 1000, 3, 4, 1u << 3},
        {5000, 0, 4, 5, 1u << 4},
        {5000, 1000, 5, 5, 0},
    };
    for (const Case& c : cases) {
        SavedProgress progress;
        progress.medalKills = c.kills;
        progress.medalHeadShots = c.headShots;
        progress.medal = c.medalBefore;
        EXPECT_EQ(awardMedals(progress), c.raised) << c.kills << " kills, " << c.headShots << " head shots";
        EXPECT_EQ(progress.medal, c.medalAfter) << c.kills << " kills, " << c.headShots << " head shots";
    }
}

TEST(Feats, TheStarTotalIsTheSumOfEveryMissionsStars) {
    SavedProgress progress;
    EXPECT_EQ(starTotal(progress), 0);
    progress.levelStars[0] = 3;
    progress.levelStars[16] = 2;
    EXPECT_EQ(starTotal(progress), 5);
    // Lowering one mission from 3 to 1 must lower the total, so it is summed afresh and not
    // accumulated.
    progress.levelStars[0] = 1;
    EXPECT_EQ(starTotal(progress), 3);
}

} // namespace
