/*
 * Keeps the balance and an XOR-masked copy in step: checks and changes first restore the balance
 * from the copy, and a change then clamps, reseals and saves.
 */
#include "game/shell/Money.h"

#include "game/shell/Progress.h"

#include <cstdint>
#include <limits>

namespace {

// A memory scan for the balance finds GameMoney but not this copy, whose bits are scrambled.
constexpr uint32_t kShadowMask = 0x6A09E667u;

uint32_t maskBalance(int balance) {
    return static_cast<uint32_t>(balance) ^ kShadowMask;
}
int unmaskBalance(uint32_t shadow) {
    return static_cast<int>(shadow ^ kShadowMask);
}

// Matches GameMoney's start value of 0.
uint32_t g_moneyShadow = kShadowMask;

int clampedSum(int balance, int64_t change) {
    // Summed in 64 bits, so 2147483647 + 1 gives 2147483648 and is cut back to 2147483647.
    const int64_t sum = static_cast<int64_t>(balance) + change;
    if (sum > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

void changeMoney(int64_t change) {
    restoreTamperedMoney();
    GameMoney = clampedSum(GameMoney, change);
    // Must precede saveData, whose own restore would otherwise put back the old balance.
    sealMoneyBalance();
    saveData();
}

} // namespace

void sealMoneyBalance() {
    g_moneyShadow = maskBalance(GameMoney);
}

bool restoreTamperedMoney() {
    const int genuine = unmaskBalance(g_moneyShadow);
    if (GameMoney == genuine)
        return false;
    GameMoney = genuine;
    return true;
}

bool g_getAnyMoney(int amount) {
    restoreTamperedMoney();
    return GameMoney >= amount;
}

void g_addMoney(int amount) {
    changeMoney(amount);
}

void g_subMoney(int amount) {
    // Widened before negating, since the lowest int has no positive counterpart in int.
    changeMoney(-static_cast<int64_t>(amount));
}
