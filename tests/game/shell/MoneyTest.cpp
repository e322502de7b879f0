/*
 * Exercises the money balance: changes that reach the store at once, the check for enough money,
 * the repair of a balance changed from outside, the limits of int and survival of a kill. A value
 * written straight into money counts as foreign until sealMoneyBalance() accepts it, so tests that
 * want to keep a balance set by hand seal it before they go on.
 */
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include "ShellFixture.h"

#include <climits>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Money = ShellFixture;

TEST_F(Money, OperationsChangeTheBalanceAndSaveAtOnce) {
    GameOpenInit(savedProgress(), runSettings());
    addMoney(savedProgress(), 5000);
    EXPECT_EQ(savedProgress().money, 5000);
    EXPECT_FALSE(store().hasUnflushedWrites());
    EXPECT_EQ(store().getInt("GameMoney"), 5000);
    takeMoney(savedProgress(), 1200);
    EXPECT_EQ(savedProgress().money, 3800);
    EXPECT_EQ(store().getInt("GameMoney"), 3800);
}

TEST_F(Money, EnoughMoneyMeansAtLeastTheAmount) {
    struct Case {
        int balance, amount;
        bool enough;
    };
    // A balance below zero cannot pay 0, yet -5 covers -5: the comparison is a plain signed one.
    const Case cases[] = {{0, 0, true},      {100, 0, true}, {100, 100, true},
                          {100, 101, false}, {-5, 0, false}, {-5, -5, true}};
    for (const Case& c : cases) {
        savedProgress().money = c.balance;
        sealMoneyBalance(savedProgress());
        EXPECT_EQ(canAfford(savedProgress(), c.amount), c.enough) << c.balance << " for " << c.amount;
    }
}

TEST_F(Money, BalanceEditedInMemoryIsPutBack) {
    GameOpenInit(savedProgress(), runSettings());
    addMoney(savedProgress(), 1000);
    savedProgress().money = 999999; // what a memory editor would do
    EXPECT_FALSE(canAfford(savedProgress(), 5000));
    EXPECT_EQ(savedProgress().money, 1000);

    savedProgress().money = 999999;
    // The old balance comes back before the sum is made: 1000 + 1, not 999999 + 1.
    addMoney(savedProgress(), 1);
    EXPECT_EQ(savedProgress().money, 1001);

    savedProgress().money = 999999;
    saveData(savedProgress()); // any save, not only a money operation
    EXPECT_EQ(savedProgress().money, 1001);
    EXPECT_EQ(store().getInt("GameMoney"), 1001);
}

TEST_F(Money, SealedOrLoadedBalanceIsKept) {
    savedProgress().money = 70000;
    sealMoneyBalance(savedProgress());
    EXPECT_FALSE(restoreTamperedMoney(savedProgress()));
    EXPECT_EQ(savedProgress().money, 70000);

    store().setBool("daydayjj", true);
    store().setInt("GameMoney", 4321);
    ASSERT_TRUE(store().flush());
    readData(savedProgress());
    EXPECT_TRUE(canAfford(savedProgress(), 4321));
    EXPECT_EQ(savedProgress().money, 4321);
}

TEST_F(Money, BalanceStopsAtTheLimitsOfInt) {
    savedProgress().money = INT_MAX - 10;
    sealMoneyBalance(savedProgress());
    addMoney(savedProgress(), 100);
    EXPECT_EQ(savedProgress().money, INT_MAX);
    savedProgress().money = INT_MIN + 10;
    sealMoneyBalance(savedProgress());
    takeMoney(savedProgress(), 100);
    EXPECT_EQ(savedProgress().money, INT_MIN);
    takeMoney(savedProgress(), INT_MIN); // negating the most negative amount must not overflow either
    EXPECT_EQ(savedProgress().money, 0);
    // 0 minus INT_MIN is 2147483648, one more than int holds, so the balance stops at INT_MAX.
    takeMoney(savedProgress(), INT_MIN);
    EXPECT_EQ(savedProgress().money, INT_MAX);
}

TEST_F(Money, ChangeSurvivesAKillRightAfterIt) {
    GameOpenInit(savedProgress(), runSettings());
    addMoney(savedProgress(), 300);
    // An SQLite connection must not be carried across fork(), so the child opens its own.
    store().close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!store().open(storePath()))
            _exit(2);
        // Clears the values inherited from the parent, so the 300 has to come from the file.
        resetProgressGlobals();
        GameOpenInit(savedProgress(), runSettings());
        addMoney(savedProgress(), 777);
        takeMoney(savedProgress(), 77);
        // No shutdown code runs after this, so what survives had to be committed by the two calls
        // above.
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    relaunch();
    // 300 + 777 - 77.
    EXPECT_EQ(savedProgress().money, 1000);
}

} // namespace
