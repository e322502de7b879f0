/*
 * Checks collectDailyTaskReward against a SavedProgress built in memory for each case, following
 * one payment from the task's state through the balance to the stored value. Numbers outside the
 * task range must pay nothing.
 */
#include "game/shell/DailyTasks.h"

#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/SavedProgress.h"

#include "ShellFixture.h"

namespace {

// Collecting pays through the money operations, which save, so this runs on a fresh store.
using DailyTasksTest = ShellFixture;

TEST_F(DailyTasksTest, ADoneTaskPaysItsRewardOnceAndIsCollected) {
    // Only state 1 pays, and paying moves it to 2. Task 2 at state 1 shows the exception: no
    // payment, and the state stays 1.
    const struct {
        int task;
        int state;
        int paid;
        int stateAfter;
    } cases[] = {
        {3, 0, 0, 0}, {3, 2, 0, 2}, {2, 1, 0, 1}, {7, 1, 5000, 2}, {6, 1, 2000, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.task << " " << c.state);
        SavedProgress progress;
        progress.money = 100;
        // The balance was written directly, so it is sealed before a money operation works on it.
        sealMoneyBalance(progress);
        progress.dailyTasks[c.task][1] = c.state;
        EXPECT_EQ(collectDailyTaskReward(progress, c.task), c.paid);
        EXPECT_EQ(progress.money, 100 + c.paid);
        EXPECT_EQ(progress.dailyTasks[c.task][1], c.stateAfter);
        if (c.paid) {
            EXPECT_EQ(eng::KeyValueStore::instance().getInt("GameMoney", -1), 100 + c.paid)
                << "paid and saved";
            EXPECT_EQ(collectDailyTaskReward(progress, c.task), 0) << "a second time";
            EXPECT_EQ(progress.money, 100 + c.paid);
        }
    }
    SavedProgress progress;
    EXPECT_EQ(collectDailyTaskReward(progress, -1), 0);
    EXPECT_EQ(collectDailyTaskReward(progress, kLastDailyTask + 1), 0);
}

} // namespace
