// What the reward screens pay, decided on the progress alone: the screens show the amount, play
// the sounds and go.
#pragma once

#include <span>

struct SavedProgress;

// What the login reward pays on streak day `streakDay` (1 to 7): twice that day's base reward. A
// day outside 1..7 pays as day 1.
int loginRewardOf(int streakDay);
// Collects today's login reward: the money for the streak day is paid and the day marked taken
// in one commit. Returns what was paid.
int collectLoginReward(SavedProgress& progress);

// One amount a slot machine can pay: its weight in percent, its kind (0 = money, the only kind
// there is) and the amount.
struct SlotItem {
    int weight = 0;
    int kind = 0;
    int amount = 0;
};
inline constexpr int kSlotMachines = 3;
inline constexpr int kSlotStakes[kSlotMachines] = {5000, 10000, 20000};
// The item a draw `r` in 0..99 gives: the first whose running sum of weights is at least r; the
// first item when none is.
int slotItemForDraw(std::span<const SlotItem> items, int r);
// What one play of a slot machine did.
struct SlotPlay {
    bool played = false; // false: the stake could not be paid, and nothing changed
    int item = 0;        // the item drawn
    int payout = 0;      // what it paid
};
// A play of `machine` (0 to 2) whose amounts are `items`: its stake is taken, an item drawn and
// its amount paid, all in one commit, before the reels turn.
SlotPlay playSlotMachine(SavedProgress& progress, int machine, std::span<const SlotItem> items);
