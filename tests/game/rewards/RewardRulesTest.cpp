#include "game/rewards/RewardRules.h"

#include "game/shell/Money.h"
#include "game/shell/SavedProgress.h"

#include "../shell/ShellFixture.h"

namespace {

// Collecting pays through the money operations, which save, so this runs on a fresh store.
using RewardRulesTest = ShellFixture;

TEST_F(RewardRulesTest, TheLoginRewardPaysTwiceTheStreakDaysRewardAndIsMarkedTaken) {
    const struct {
        int streakDay;
        int paid;
    } cases[] = {{1, 6000}, {4, 40000}, {7, 100000}, {0, 6000}, {8, 6000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.streakDay);
        SavedProgress progress;
        progress.money = 5;
        sealMoneyBalance(progress);
        progress.loginStreakDays = c.streakDay;
        EXPECT_EQ(loginRewardOf(c.streakDay), c.paid);
        EXPECT_EQ(collectLoginReward(progress), c.paid);
        EXPECT_EQ(progress.money, 5 + c.paid);
        EXPECT_EQ(progress.loginRewardTaken, 1);
        EXPECT_EQ(eng::KeyValueStore::instance().getInt("GameMoney", -1), 5 + c.paid) << "paid and saved";
    }
}

} // namespace
