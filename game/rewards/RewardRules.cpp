#include "game/rewards/RewardRules.h"

#include "engine/base/Random.h"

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

int slotItemForDraw(std::span<const SlotItem> items, int r) {
    int sum = 0;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        sum += items[i].weight;
        if (sum >= r)
            return i;
    }
    return 0;
}

SlotPlay playSlotMachine(SavedProgress& progress, int machine, std::span<const SlotItem> items) {
    if (machine < 0 || machine >= kSlotMachines || !canAfford(progress, kSlotStakes[machine]))
        return {};
    // Settled before the reels turn: a game ended during them (or sent to the background and
    // killed) keeps both the stake and the payout.
    const SaveScope scope;
    takeMoney(progress, kSlotStakes[machine]);
    SlotPlay play{true, slotItemForDraw(items, static_cast<int>(eng::nextRandom() % 100)), 0};
    if (!items.empty() && items[play.item].kind == 0) {
        play.payout = items[play.item].amount;
        addMoney(progress, play.payout);
    }
    saveData(progress);
    return play;
}
