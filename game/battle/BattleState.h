// What a level sets for its mission: the enemies and their strength.
#pragma once

struct SavedProgress;

// The row of g_LevelNpcTable a level is played at: the stars already earned on it, kept inside
// the table whatever the saved progress holds.
int levelNpcRow(const SavedProgress& progress, int level);
// The enemy total and the soldiers' hit points of a level at its current row.
int levelEnemyTotal(const SavedProgress& progress, int level);
int levelEnemyHitPoints(const SavedProgress& progress, int level);
