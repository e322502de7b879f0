// The way back for a player who has run out of money: the starter rifle costs nothing, and a
// pack of its rounds costs nothing to a player who has none of them and cannot pay for one. So
// a broke player can always carry it into a paying mission and win the money back that day.
#pragma once

struct SavedProgress;

inline constexpr int kStarterRifle = 0;
inline constexpr int kRoundsPerPack = 20;

// What one pack of `gun`'s rounds costs in a mission: the hub's price and a half, truncated.
int missionPackPrice(int gun);

// True when the pack the player is about to buy for `packPrice` goes free: the carried weapon
// is the starter rifle, none of its rounds are left and the player cannot pay.
bool starterPackIsFree(SavedProgress& progress, int packPrice);

// As a mission begins: a player whose carried weapon cannot fire there (no rounds and no money
// for a pack of them, or broken with no money for its repair) carries the starter rifle
// instead, with its free pack when it has no rounds. Saves and returns true when it changed
// anything; a player who can fire keeps what they carry.
bool carryStarterRifleWhenStuck(SavedProgress& progress);
