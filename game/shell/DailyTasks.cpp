/*
 * Moves daily tasks through their states. In each entry [0] is the count and [1] the state: 0
 * running, 1 done, 2 collected. Marking only raises 0 to 1 and collecting only 1 to 2, so a
 * collected task that still meets its goal is not offered again.
 */
#include "game/shell/DailyTasks.h"

#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/SavedProgress.h"

void markReachedDailyTasks(SavedProgress& progress) {
    for (int task = kFirstDailyTask; task <= kLastDailyTask; ++task) {
        int* entry = progress.dailyTasks[task];
        if (entry[1] == 0 && entry[0] >= g_dailyTaskTable[task][TASK_GOAL])
            entry[1] = 1;
    }
}

int firstCollectableDailyTask(const SavedProgress& progress) {
    for (int task = kFirstDailyTask; task <= kLastDailyTask; ++task)
        if (progress.dailyTasks[task][1] == 1)
            return task;
    return -1;
}

int collectDailyTaskReward(SavedProgress& progress, int task) {
    // The range is tested first because task indexes the array.
    if (task < kFirstDailyTask || task > kLastDailyTask || progress.dailyTasks[task][1] != 1)
        return 0;
    const int reward = g_dailyTaskTable[task][TASK_REWARD];
    // Paid once only: the reward and the collected state are saved together.
    const SaveScope scope;
    addMoney(progress, reward);
    progress.dailyTasks[task][1] = 2;
    saveData(progress);
    return reward;
}
