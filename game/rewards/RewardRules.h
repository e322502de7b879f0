// What the reward screens pay, decided on the progress alone: the screens show the amount, play
// the sounds and go.
#pragma once

struct SavedProgress;

// What the login reward pays on streak day `streakDay` (1 to 7): twice that day's base reward. A
// day outside 1..7 pays as day 1.
int loginRewardOf(int streakDay);
// Collects today's login reward: the money for the streak day is paid and the day marked taken
// in one commit. Returns what was paid.
int collectLoginReward(SavedProgress& progress);
