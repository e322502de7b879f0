// What the player's deeds add to the saved progress: today's daily-task counts, the lifetime
// statistics and the counters the medals are earned by. The battle's layers call these and only
// draw what follows; nothing here saves (the caller's next save does).
#pragma once

struct SavedProgress;

// The daily tasks that count a deed, by their entry in dailyTasks.
enum class DailyTask : int {
    Wins = 3,
    HeadShots = 4,
    Kills = 5,
    MedKits = 6,
    HostagesFreed = 7,
};

// One more of today's count of the task.
void countDailyTask(SavedProgress& progress, DailyTask task);
// An enemy killed: today's kills, the lifetime kills and the medals' kill counter.
void countKill(SavedProgress& progress);
// A head shot that killed: today's head shots, the lifetime head shots and the medals' counter.
void countHeadShot(SavedProgress& progress);

inline constexpr int kMedalCount = 5;
// Raises the highest medal for every milestone whose counter stands exactly at its value now (a
// counter goes up by one at a time, so each milestone is met once). A lower milestone met after a
// higher medal leaves the medal as it is. Returns the milestones that raised it, bit i for
// milestone i, for the badges to show.
unsigned awardMedals(SavedProgress& progress);
