// The state of the mission in progress that several battle screens share. The battlefield
// clears all three when it is built.
#pragma once

extern bool g_enemySetAI;  // the battlefield has been alerted (the mission's first shot)
extern int g_GameDunIndex; // the shield: 0 lowered, 1 raised
extern int g_creatRzNum;   // hostages spawned in this mission and not freed (0 or 1)

// The row of g_LevelNpcTable a level is played at: the stars already earned on it, kept inside
// the table whatever the saved progress holds.
int levelNpcRow(int level);
// The enemy total and the soldiers' hit points of a level at its current row.
int levelEnemyTotal(int level);
int levelEnemyHitPoints(int level);
