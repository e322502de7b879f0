/*
 * Checks what recordMissionWin pays and stores when a mission is won. The function reads the level
 * and the endless results from RunSettings, updates SavedProgress and returns the amounts as a
 * MissionWin. Campaign wins pay by the soldiers in the table row for the stars held before the
 * win, endless runs by kills. The campaign test also reads the key-value store, to see that money
 * and stars were written before the call returned.
 */
#include "game/battle/WinRules.h"

#include "game/shell/Feats.h"
#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/RunSettings.h"
#include "game/shell/SavedProgress.h"

#include "../shell/ShellFixture.h"

#include <string>

namespace {

// The win's money is saved at once, so these need the store.
using WinRules = ShellFixture;

TEST_F(WinRules, ACampaignWinPaysByItsStarRowEarnsTheNextStarAndUnlocksTheNext) {
    struct Case {
        int level, starsBefore;
        bool paid;
        int starsAfter;
    };
    // The rows cover a first win, the third star, a replay at three stars, which pays no money and
    // adds no star, and the last campaign level.
    const Case cases[] = {
        {0, 0, true, 1}, {4, 2, true, 3}, {4, 3, false, 3}, {kLastCampaignLevel, 0, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.starsBefore);
        SavedProgress progress;
        progress.carriedGun = 1;
        progress.levelStars[c.level] = c.starsBefore;
        // Locked beforehand, so a 0 afterwards is the work of the win.
        progress.levelLocked[c.level + 1] = 1;
        RunSettings run;
        run.level = c.level;
        // Must be read by the stars before the win, since the win may raise them. The replay case
        // reads row 3, so the table needs four rows for that level.
        const int soldiers = g_LevelNpcTable[c.level][c.starsBefore][0];
        const int bullets = progress.bullets[1], money = progress.money;

        const MissionWin win = recordMissionWin(progress, run);
        EXPECT_EQ(win.starsBefore, c.starsBefore);
        EXPECT_EQ(win.money, c.paid ? soldiers * 150 : 0);
        // Ammunition is given on the unpaid replay as well, and goes to the carried weapon, here
        // number 1.
        EXPECT_EQ(win.ammunition, 2 * soldiers);
        EXPECT_EQ(progress.money, money + win.money);
        EXPECT_EQ(progress.bullets[1], bullets + 2 * soldiers);
        EXPECT_EQ(progress.levelStars[c.level], c.starsAfter);
        EXPECT_EQ(progress.levelLocked[c.level + 1], 0);
        EXPECT_EQ(progress.dailyTasks[static_cast<int>(DailyTask::Wins)][0], 1);
        const eng::KeyValueStore& store = eng::KeyValueStore::instance();
        // The default of -1 makes a missing key fail the check.
        EXPECT_EQ(store.getInt("GameMoney", -1), progress.money) << "saved";
        EXPECT_EQ(store.getInt("g_GameLevelStar" + std::to_string(c.level), -1), c.starsAfter) << "saved";
    }
}

TEST_F(WinRules, AnEndlessRunPaysByItsKillsAndKeepsTheBestScore) {
    struct Case {
        int score, best;
        bool newBest;
    };
    // An equal score, 300 against 300, is not a new best.
    for (const Case& c : {Case{500, 300, true}, Case{300, 300, false}, Case{100, 300, false}}) {
        SCOPED_TRACE(c.score);
        SavedProgress progress;
        progress.endlessBestScore = c.best;
        RunSettings run;
        run.level = kEndlessLevel;
        run.endlessKills = 10;
        run.endlessScore = c.score;
        const int bullets = progress.bullets[progress.carriedGun];
        const MissionWin win = recordMissionWin(progress, run);
        // Ten kills pay 75 each, and 2 rounds each give the 20 below; the score does not enter
        // into either.
        EXPECT_EQ(win.money, 750);
        EXPECT_EQ(win.ammunition, 20);
        EXPECT_EQ(progress.bullets[progress.carriedGun], bullets + 20);
        EXPECT_EQ(win.newBest, c.newBest);
        EXPECT_EQ(win.bestBefore, c.best);
        EXPECT_EQ(progress.endlessBestScore, c.newBest ? c.score : c.best);
        EXPECT_EQ(progress.levelStars[kEndlessLevel], 0) << "the endless run earns no star";
    }
}

} // namespace
