// The money operations. Every change of the balance goes through addMoney / takeMoney, which
// save at once, so a balance change survives even a kill right after it. Inside a SaveScope
// (Progress.h) that save joins the scope's one commit, so the money and what it paid for are
// saved together.
//
// The balance is guarded against memory editors: a masked copy (the progress's moneySeal) is
// kept next to it, and every money operation (and every save) first puts the balance back to the
// seal's value if the two disagree. Code that legitimately sets the balance without a money
// operation (loading the store, test set-ups) must call sealMoneyBalance() afterwards, or its
// value is undone.
#pragma once

struct SavedProgress;

// True if the balance is at least `amount`.
bool canAfford(SavedProgress& progress, int amount);
// Balance += amount, then saveData(). The balance stops at the limits of int instead of
// wrapping round.
void addMoney(SavedProgress& progress, int amount);
// Balance -= amount, then saveData(). Same limits as addMoney.
void takeMoney(SavedProgress& progress, int amount);

// Accepts the current balance as genuine: records it in the seal.
void sealMoneyBalance(SavedProgress& progress);
// Puts the balance back to the seal's value when it was changed behind the money operations;
// returns true when it had to.
bool restoreTamperedMoney(SavedProgress& progress);
