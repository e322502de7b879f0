// The daily tasks' goals: a task whose count for today has reached its goal while it was still
// running becomes done (ready to collect). The mission hub and the daily-task panel both check.
#pragma once

struct SavedProgress;

// Marks every task of kFirstDailyTask..kLastDailyTask whose count has reached its goal of
// g_dailyTaskTable while its state is 0 (running) as done (state 1). Collected tasks stay collected.
void markReachedDailyTasks(SavedProgress& progress);

// The first task that is done and not yet collected, or -1 when there is none.
int firstCollectableDailyTask(const SavedProgress& progress);

// Collects the reward of `task` when it is done (state 1): the money is paid and the task marked
// collected (state 2) in one commit. Returns what was paid; 0, and nothing changes, for a task
// that is not done or not one the player sees.
int collectDailyTaskReward(SavedProgress& progress, int task);
