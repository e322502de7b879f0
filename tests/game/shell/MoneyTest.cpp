/*
 * Checks the balance operations: they stop at the limits of int, save at once, and work against a
 * sealed copy of GameMoney. A plain assignment to GameMoney counts as tampering and is undone by
 * the next operation or save, so a test that sets a balance itself must call sealMoneyBalance
 * right after it.
 */
#include "game/shell/Money.h"

#include "ShellFixture.h"

#include <climits>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Money = ShellFixture;

TEST_F(Money, OperationsChangeTheBalanceAndSaveAtOnce) {
    GameOpenInit();
    g_addMoney(5000);
    EXPECT_EQ(GameMoney, 5000);
    EXPECT_FALSE(store().hasUnflushedWrites());
    EXPECT_EQ(store().getInt("GameMoney"), 5000);
    g_subMoney(1200);
    EXPECT_EQ(GameMoney, 3800);
    EXPECT_EQ(store().getInt("GameMoney"), 3800);
}

TEST_F(Money, EnoughMoneyMeansAtLeastTheAmount) {
    struct Case {
        int balance, amount;
        bool enough;
    };
    // The rule is a plain balance >= amount, also below zero: -5 does not cover 0 but covers -5.
    const Case cases[] = {{0, 0, true},      {100, 0, true}, {100, 100, true},
                          {100, 101, false}, {-5, 0, false}, {-5, -5, true}};
    for (const Case& c : cases) {
        GameMoney = c.balance;
        sealMoneyBalance();
        EXPECT_EQ(g_getAnyMoney(c.amount), c.enough) << c.balance << " for " << c.amount;
    }
}

TEST_F(Money, BalanceEditedInMemoryIsPutBack) {
    GameOpenInit();
    g_addMoney(1000);
    GameMoney = 999999; // what a memory editor would do
    // The balance goes back to 1000 before the comparison; 999999 would have covered the 5000.
    EXPECT_FALSE(g_getAnyMoney(5000));
    EXPECT_EQ(GameMoney, 1000);

    GameMoney = 999999;
    g_addMoney(1);
    EXPECT_EQ(GameMoney, 1001);

    GameMoney = 999999;
    saveData(); // any save, not only a money operation
    EXPECT_EQ(GameMoney, 1001);
    EXPECT_EQ(store().getInt("GameMoney"), 1001);
}

TEST_F(Money, SealedOrLoadedBalanceIsKept) {
    GameMoney = 70000;
    sealMoneyBalance();
    EXPECT_FALSE(restoreTamperedMoney());
    EXPECT_EQ(GameMoney, 70000);

    store().setBool("daydayjj", true);
    store().setInt("GameMoney", 4321);
    ASSERT_TRUE(store().flush());
    // Loading seals the loaded balance too; otherwise the next query would put 70000 back.
    readData();
    EXPECT_TRUE(g_getAnyMoney(4321));
    EXPECT_EQ(GameMoney, 4321);
}

TEST_F(Money, BalanceStopsAtTheLimitsOfInt) {
    GameMoney = INT_MAX - 10;
    sealMoneyBalance();
    g_addMoney(100);
    EXPECT_EQ(GameMoney, INT_MAX);
    GameMoney = INT_MIN + 10;
    sealMoneyBalance();
    g_subMoney(100);
    EXPECT_EQ(GameMoney, INT_MIN);
    g_subMoney(INT_MIN); // negating the most negative amount must not overflow either
    EXPECT_EQ(GameMoney, 0);
    // 0 minus INT_MIN is 2147483648, one more than an int holds, so the result stops at INT_MAX.
    g_subMoney(INT_MIN);
    EXPECT_EQ(GameMoney, INT_MAX);
}

TEST_F(Money, ChangeSurvivesAKillRightAfterIt) {
    GameOpenInit();
    g_addMoney(300);
    // An open SQLite connection must not be carried across fork, so each process opens the file
    // for itself.
    store().close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!store().open(storePath()))
            _exit(2);
        // Clears the values inherited from the parent, so the 300 can come only from the file: 300
        // + 777 - 77 = 1000.
        resetProgressGlobals();
        GameOpenInit();
        g_addMoney(777);
        g_subMoney(77);
        // SIGKILL can't be caught and runs no destructors, so only what is already committed
        // survives.
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    relaunch();
    EXPECT_EQ(GameMoney, 1000);
}

} // namespace
