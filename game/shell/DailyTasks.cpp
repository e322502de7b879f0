/*
 * Walks the task table in index order, moving entries from running to done in place, and reports
 * the lowest index still waiting to be collected.
 */
#include "game/shell/DailyTasks.h"

#include "game/shell/GameTables.h"
#include "game/shell/Progress.h"

void markReachedDailyTasks() {
    for (int task = kFirstEveryTask; task <= kLastEveryTask; ++task) {
        int* entry = EveryDay[task];
        if (entry[1] == 0 && entry[0] >= g_EveryTable[task][EVERY_GOAL])
            entry[1] = 1;
    }
}

int firstCollectableDailyTask() {
    for (int task = kFirstEveryTask; task <= kLastEveryTask; ++task)
        if (EveryDay[task][1] == 1)
            return task;
    return -1;
}
