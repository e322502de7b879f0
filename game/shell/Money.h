// The money operations. Every change of GameMoney goes through g_addMoney / g_subMoney, which
// save at once, so a balance change survives even a kill right after it. Inside a SaveScope
// (Progress.h) that save joins the scope's one commit, so the money and what it paid for are
// saved together.
//
// The balance is guarded against memory editors: a masked shadow copy is kept next to it, and
// every money operation (and every save) first puts GameMoney back to the shadow's value if the
// two disagree. Code that legitimately sets GameMoney without a money operation (loading the
// store, test set-ups) must call sealMoneyBalance() afterwards, or its value is undone.
#pragma once

// True if GameMoney is at least `amount`.
bool g_getAnyMoney(int amount);
// GameMoney += amount, then saveData(). The balance stops at the limits of int instead of
// wrapping round.
void g_addMoney(int amount);
// GameMoney -= amount, then saveData(). Same limits as g_addMoney.
void g_subMoney(int amount);

// Accepts the current GameMoney as genuine: records it in the shadow copy.
void sealMoneyBalance();
// Puts GameMoney back to the shadow's value when it was changed behind the money operations;
// returns true when it had to.
bool restoreTamperedMoney();
