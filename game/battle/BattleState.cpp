/*
 * Reads a level's enemy figures from the table row chosen by its stars.
 */
#include "game/battle/BattleState.h"

#include "game/shell/GameTables.h"
#include "game/shell/SavedProgress.h"

#include <algorithm>

int levelNpcRow(const SavedProgress& progress, int level) {
    // Saved stars of -1 give row 0. The level itself is not clamped and must be a valid index.
    return std::clamp(progress.levelStars[level], 0, kLevelNpcRows - 1);
}

int levelEnemyTotal(const SavedProgress& progress, int level) {
    return g_LevelNpcTable[level][levelNpcRow(progress, level)][0];
}

int levelEnemyHitPoints(const SavedProgress& progress, int level) {
    return g_LevelNpcTable[level][levelNpcRow(progress, level)][1];
}
