/*
 * Settles a spin on the progress alone: spinPrizeWheel takes the payment, draws, moves the
 * weights, gives the prize and saves. The draw has to read the weights before shiftWheelWeights
 * changes them for its result.
 */
#include "game/rewards/PrizeWheelRules.h"

#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RandRange.h"

namespace {

constexpr int kMedKitsWon = 3;
constexpr int kPairs = 5;
constexpr int kPairWeight[kPairs] = {400, 300, 200, 60, 40};
// Each step is a twentieth of its pair's weight (400 / 20, 40 / 2), so twenty common wins in a row
// from the full weight bring the common prize to 0.
constexpr int kWeightStep[kPairs] = {20, 15, 10, 3, 2};
// The weapons of prizes 5 to 9.
constexpr int kPrizeGun[kPairs] = {2, 4, 6, 8, 9};

} // namespace

int wheelPrizeForDraw(const SavedProgress& progress, double x) {
    int below = 0;
    for (int prize = 0; prize < kWheelPrizes; ++prize) {
        const int sum = below + progress.lotteryWeights[prize];
        // Half-open, so with weights 400 and 300 an `x` of 400 is prize 1, and a prize of weight 0
        // can't be drawn.
        if (below <= x && x < sum)
            return prize;
        below = sum;
    }
    return -1;
}

void shiftWheelWeights(SavedProgress& progress, int prize) {
    const int pair = prize % kPairs;
    int& common = progress.lotteryWeights[pair];
    int& rare = progress.lotteryWeights[pair + kPairs];
    if (prize < kPairs) {
        common -= kWeightStep[pair];
        rare += kWeightStep[pair];
    } else {
        rare = 0;
        common = kPairWeight[pair];
    }
}

void giveWheelPrize(SavedProgress& progress, int prize) {
    if (prize == 0) {
        progress.medkits += kMedKitsWon;
    } else if (prize < kPairs) {
        progress.equipmentOwnership[prize - 1] = 1;
        progress.equipmentCondition[prize - 1] = 1.0f;
    } else {
        // Prize 7 is entry 2 of the table, gun 6.
        const int gun = kPrizeGun[prize - kPairs];
        progress.gunOwnership[gun] = 1;
        progress.gunCondition[gun] = 1.0f;
    }
}

int drawWheelPrize(SavedProgress& progress) {
    const int prize = wheelPrizeForDraw(progress, randRange(0, kWheelDrawSpan - 1));
    if (prize >= 0)
        shiftWheelWeights(progress, prize);
    return prize;
}

WheelSpin spinPrizeWheel(SavedProgress& progress) {
    const SaveScope scope;
    WheelSpin spin{true, progress.lotteryDraws > 0, -1};
    if (spin.free) {
        progress.lotteryDraws -= 1;
    } else if (canAfford(progress, kWheelSpinPrice)) {
        takeMoney(progress, kWheelSpinPrice);
    } else {
        // Returned before anything is taken, so `spun` stays false and the progress is unchanged.
        return {};
    }
    spin.prize = drawWheelPrize(progress);
    giveWheelPrize(progress, spin.prize < 0 ? 0 : spin.prize);
    saveData(progress);
    return spin;
}
