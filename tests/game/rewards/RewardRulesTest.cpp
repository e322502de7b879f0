/*
 * Checks the login reward and the slot machine's rules without a screen. Both pay into a
 * SavedProgress and leave the new balance in the key-value store, so each test compares the two.
 * Slot results are predicted by seeding the generator, drawing once and seeding it again.
 */
#include "game/rewards/RewardRules.h"

#include "engine/base/Random.h"
#include "game/shell/Money.h"
#include "game/shell/SavedProgress.h"

#include "../shell/ShellFixture.h"

namespace {

// Collecting pays through the money operations, which save, so this runs on a fresh store.
using RewardRulesTest = ShellFixture;

TEST_F(RewardRulesTest, TheLoginRewardPaysTwiceTheStreakDaysRewardAndIsMarkedTaken) {
    // Days 1 to 7 have their own amounts; 0 and 8 lie outside and pay what day 1 pays.
    const struct {
        int streakDay;
        int paid;
    } cases[] = {{1, 6000}, {4, 40000}, {7, 100000}, {0, 6000}, {8, 6000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.streakDay);
        SavedProgress progress;
        // A balance that is not zero shows the reward is added: day 4 must end at 40005.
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

// Three amounts: 30 %, 50 % and one that is never drawn.
constexpr SlotItem kItems[] = {{30, 0, 1000}, {50, 0, 7000}, {0, 0, 90000}};

// The running weights are 30 and 80. Draws 0 to 30 give item 0, 31 to 80 give item 1, and 81 to 99
// match nothing and fall back to item 0.
TEST(RewardRules, ASlotDrawIsTheFirstItemWhoseRunningWeightReachesIt) {
    for (const auto& [r, item] : {std::pair{0, 0}, {30, 0}, {31, 1}, {80, 1}, {81, 0}, {99, 0}})
        EXPECT_EQ(slotItemForDraw(kItems, r), item) << r;
}

TEST_F(RewardRulesTest, ASlotPlayTakesTheStakeAndPaysTheDrawInOneGoOrNotAtAll) {
    // Machine 3 is refused despite ample money, because the machines are 0 to 2.
    const struct {
        int machine;
        int money;
        bool played;
    } cases[] = {{0, 4999, false}, {3, 90000, false}, {0, 5000, true}, {2, 20003, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.machine << " " << c.money);
        SavedProgress progress;
        progress.money = c.money;
        sealMoneyBalance(progress);
        eng::seedRandom(42);
        const int drawn = slotItemForDraw(kItems, static_cast<int>(eng::nextRandom() % 100));
        eng::seedRandom(42);
        const SlotPlay play = playSlotMachine(progress, c.machine, kItems);
        EXPECT_EQ(play.played, c.played);
        if (!c.played) {
            EXPECT_EQ(progress.money, c.money);
            // The value is taken before seeding again: it equals the seed's first value only if
            // the refused play drew nothing.
            const long next = eng::nextRandom();
            eng::seedRandom(42);
            EXPECT_EQ(next, eng::nextRandom()) << "no draw without a stake";
            continue;
        }
        EXPECT_EQ(play.item, drawn);
        EXPECT_EQ(play.payout, kItems[drawn].amount);
        // Machine 2 costs 20000, so 20003 leaves 3 plus the payout.
        const int after = c.money - kSlotStakes[c.machine] + play.payout;
        EXPECT_EQ(progress.money, after);
        EXPECT_EQ(eng::KeyValueStore::instance().getInt("GameMoney", -1), after) << "settled and saved";
    }
}

} // namespace
