#include "game/battle/BattleState.h"

#include "game/shell/GameTables.h"
#include "game/shell/Progress.h"

#include <algorithm>

int levelNpcRow(int level) {
    return std::clamp(savedProgress().levelStars[level], 0, kLevelNpcRows - 1);
}

int levelEnemyTotal(int level) {
    return g_LevelNpcTable[level][levelNpcRow(level)][0];
}

int levelEnemyHitPoints(int level) {
    return g_LevelNpcTable[level][levelNpcRow(level)][1];
}
