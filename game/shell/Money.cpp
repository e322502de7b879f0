/*
 * Changes the balance and keeps its masked copy in step. Each change runs in a fixed order:
 * restore the balance from the seal, apply the clamped sum, seal the result, save.
 */
#include "game/shell/Money.h"

#include "game/shell/Progress.h"

#include <cstdint>
#include <limits>

namespace {

// A memory scan for the balance finds it but not the seal, whose bits are scrambled.
constexpr uint32_t kSealMask = 0x6A09E667u;
static_assert(SavedProgress{}.moneySeal == (static_cast<uint32_t>(SavedProgress{}.money) ^ kSealMask),
              "a fresh progress is sealed");

uint32_t maskBalance(int balance) {
    return static_cast<uint32_t>(balance) ^ kSealMask;
}
int unmaskBalance(uint32_t seal) {
    return static_cast<int>(seal ^ kSealMask);
}

int clampedSum(int balance, int64_t change) {
    // The sum is taken in 64 bits, so 2147483000 + 1000 is seen to pass the limit and stops at
    // 2147483647.
    const int64_t sum = static_cast<int64_t>(balance) + change;
    if (sum > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

void changeMoney(SavedProgress& progress, int64_t change) {
    // Must come before the sum: sealing afterwards would otherwise accept a balance altered from
    // outside.
    restoreTamperedMoney(progress);
    progress.money = clampedSum(progress.money, change);
    sealMoneyBalance(progress);
    saveData(progress);
}

} // namespace

void sealMoneyBalance(SavedProgress& progress) {
    progress.moneySeal = maskBalance(progress.money);
}

bool restoreTamperedMoney(SavedProgress& progress) {
    const int genuine = unmaskBalance(progress.moneySeal);
    if (progress.money == genuine)
        return false;
    progress.money = genuine;
    return true;
}

bool canAfford(SavedProgress& progress, int amount) {
    restoreTamperedMoney(progress);
    return progress.money >= amount;
}

void addMoney(SavedProgress& progress, int amount) {
    changeMoney(progress, amount);
}

void takeMoney(SavedProgress& progress, int amount) {
    // Widened before the negation, since the lowest int has no positive counterpart in int.
    changeMoney(progress, -static_cast<int64_t>(amount));
}
