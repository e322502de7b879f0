/*
 * Turns a won mission into money, rounds, stars and unlocks in the progress it is given. The star
 * count is read first, because it picks the soldier row and the pay, and is raised only after both
 * are worked out.
 */
#include "game/battle/WinRules.h"

#include "game/shell/Feats.h"
#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include <algorithm>

MissionWin recordMissionWin(SavedProgress& progress, const RunSettings& run) {
    MissionWin win;
    const int level = run.level;
    win.starsBefore = std::clamp(progress.levelStars[level], 0, kLevelNpcRows - 1);
    const SaveScope scope;
    if (level == kEndlessLevel) {
        win.money = static_cast<int>(static_cast<float>(run.endlessKills) * 50 * 1.5f);
        addMoney(progress, win.money);
        win.ammunition = 2 * run.endlessKills;
    } else {
        // With 20 soldiers in the row, a win below three stars pays 20 * 100 * 1.5 = 3000 and 40
        // rounds; at three stars only the 40 rounds.
        const int total = g_LevelNpcTable[level][win.starsBefore][0];
        if (win.starsBefore <= 2) {
            win.money = static_cast<int>(static_cast<float>(total) * 100 * 1.5f);
            addMoney(progress, win.money);
        }
        win.ammunition = 2 * total;
    }
    progress.bullets[progress.carriedGun] += win.ammunition;
    if (level == kEndlessLevel) {
        win.bestBefore = progress.endlessBestScore;
        // An equal score is not a new best.
        win.newBest = progress.endlessBestScore < run.endlessScore;
        if (win.newBest)
            progress.endlessBestScore = run.endlessScore;
    } else if (win.starsBefore <= 2) {
        progress.levelStars[level] = win.starsBefore + 1;
    }
    if (level <= kLastCampaignLevel && progress.levelStars[level] > 0)
        progress.levelLocked[level + 1] = 0;
    countDailyTask(progress, DailyTask::Wins);
    saveData(progress);
    return win;
}
