/*
 * Counts deeds in the saved progress and turns two of the counters into medals. The count
 * functions only add, so awardMedals has to run after each single step: it tests for equality, and
 * a kill counter going from 49 to 51 between calls would miss the first medal.
 */
#include "game/shell/Feats.h"

#include "game/shell/SavedProgress.h"

#include <iterator>

namespace {

// The medals' milestones in the order they are checked after every hit.
struct Milestone {
    // A pointer to member lets one table and one loop serve both counters.
    int SavedProgress::*counter;
    int value;
    int medal;
};
constexpr Milestone kMilestones[kMedalCount] = {
    {&SavedProgress::medalKills, 50, 1},   {&SavedProgress::medalHeadShots, 100, 2},
    {&SavedProgress::medalKills, 500, 3},  {&SavedProgress::medalHeadShots, 1000, 4},
    {&SavedProgress::medalKills, 5000, 5},
};

} // namespace

void countDailyTask(SavedProgress& progress, DailyTask task) {
    ++progress.dailyTasks[static_cast<int>(task)][0];
}

void countKill(SavedProgress& progress) {
    countDailyTask(progress, DailyTask::Kills);
    ++progress.kills;
    ++progress.medalKills;
}

// The kill counters are not touched here.
void countHeadShot(SavedProgress& progress) {
    countDailyTask(progress, DailyTask::HeadShots);
    ++progress.headShots;
    ++progress.medalHeadShots;
}

unsigned awardMedals(SavedProgress& progress) {
    unsigned raised = 0;
    for (size_t i = 0; i < std::size(kMilestones); ++i) {
        const Milestone& m = kMilestones[i];
        // The medal test also stops a repeat: at 100 head shots with medal 1 the first call sets
        // medal 2 and returns bit 1, and a second call returns 0.
        if (progress.*m.counter == m.value && progress.medal < m.medal) {
            progress.medal = m.medal;
            raised |= 1u << i;
        }
    }
    return raised;
}
