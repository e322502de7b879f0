// The prize wheel's draw and prizes, on the progress alone. Prize k and prize k + 5 are a pair:
// winning the common prize k hands part of its weight to the rare prize k + 5, and winning the
// rare prize gives it all back. The weights are saved with the progress, so they carry over days.
#pragma once

struct SavedProgress;

inline constexpr int kWheelPrizes = 10;
inline constexpr int kWheelSpinPrice = 10000;
// The draw is uniform in [0, kWheelDrawSpan); the weights add up to 1000, so the last 1/1001 of
// it holds no prize and counts as prize 0 with no change of weights.
inline constexpr float kWheelDrawSpan = 1001;

// The prize whose interval of the cumulative weights holds `x`, or -1 past the last one.
int wheelPrizeForDraw(const SavedProgress& progress, double x);
// The weights' change for a win of `prize`.
void shiftWheelWeights(SavedProgress& progress, int prize);
// Gives `prize`: 3 med kits, a piece of equipment or a weapon (owned and intact).
void giveWheelPrize(SavedProgress& progress, int prize);
// One weighted draw, the weights moved for it: the prize, or -1 when the draw fell past the last.
int drawWheelPrize(SavedProgress& progress);

// What pressing the wheel's start did.
struct WheelSpin {
    bool spun = false; // false: no free draw left and not the money for one; nothing changed
    bool free = false; // one of the day's free draws was used
    int prize = -1;    // as drawWheelPrize; -1 is given as prize 0
};
// A spin, settled before the wheel turns: the day's free draw or kWheelSpinPrice, the weights
// and the prize all in one commit, so a game killed mid-spin loses nothing it paid for.
WheelSpin spinPrizeWheel(SavedProgress& progress);
