/*
 * Applies each battle event to the mission's counters and the saved progress; callers must report
 * an event just once.
 */
#include "game/battle/EnemyRules.h"

#include "game/battle/Mission.h"
#include "game/shell/Feats.h"
#include "game/shell/RunSettings.h"

void countSoldierDeath(Mission& mission, SavedProgress& progress, RunSettings& run) {
    ++run.endlessKills;
    countKill(progress);
    --mission.liveEnemies;
}

void freeHostage(Mission& mission, SavedProgress& progress) {
    countDailyTask(progress, DailyTask::HostagesFreed);
    --mission.hostages;
}

ArmourHit hitPlayer(Mission& mission, SavedProgress& progress, float damage) {
    const ArmourHit hit = takeArmourHit(progress, damage);
    // Health has no floor here; Enemy::tryFire tests for zero or less.
    mission.health -= hit.healthLost;
    return hit;
}
