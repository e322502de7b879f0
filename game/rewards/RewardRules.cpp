#include "game/rewards/RewardRules.h"

#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"

int loginRewardOf(int streakDay) {
    const bool streakDayKnown = streakDay >= 1 && streakDay <= kLoginStreakDays;
    return 2 * g_loginStreakRewards[streakDayKnown ? streakDay - 1 : 0];
}

int collectLoginReward(SavedProgress& progress) {
    const int amount = loginRewardOf(progress.loginStreakDays);
    // Paid once a day only: the reward and the taken flag are saved together.
    const SaveScope scope;
    addMoney(progress, amount);
    progress.loginRewardTaken = 1;
    saveData(progress);
    return amount;
}
