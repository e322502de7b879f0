// What the enemies' deeds do to the mission and the saved progress: a soldier's death, the
// hostages its death frees, and its hit on the player. The enemy figures ask these and show what
// follows; nothing here draws or saves.
#pragma once

#include "game/shell/Wear.h"

class Mission;
struct RunSettings;
struct SavedProgress;

// A soldier has died: one fewer on the battlefield, a kill for today's task, the statistics, the
// medals and the endless mission's count.
void countSoldierDeath(Mission& mission, SavedProgress& progress, RunSettings& run);
// A hostage freed by its captor's death: today's task counts it and the mission holds one fewer.
void freeHostage(Mission& mission, SavedProgress& progress);
// An enemy's hit of `damage` (a share of the health bar) on the player: the worn armour takes its
// part (takeArmourHit) and the player's health loses the rest.
ArmourHit hitPlayer(Mission& mission, SavedProgress& progress, float damage);
