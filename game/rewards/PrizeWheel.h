// The prize wheel: ten sectors (med kits, the four pieces of equipment, five weapons). A spin
// uses one of the day's free draws, or costs 10000 when none is left. The prize is a weighted
// draw whose weights move with every win: a common prize hands part of its weight to the rare
// prize paired with it, and winning the rare prize gives it all back. Opened from the mission
// hub, and back to it.
#pragma once

#include "engine/scene/Layer.h"
#include "game/rewards/PrizeWheelRules.h"

namespace eng {
class LabelAtlas;
class MenuItem;
class Node;
class Sprite;
} // namespace eng

struct RunSettings;
struct SavedProgress;

class PrizeWheel : public eng::Layer {
    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    static PrizeWheel* create(SavedProgress& progress, RunSettings& settings);
    ~PrizeWheel() override;
    bool init() override;

    // Back to a new mission hub; refused with a notice while the wheel turns.
    virtual void onBack(eng::MenuItem* sender);
    // The start button.
    virtual void onSpin(eng::MenuItem* sender);
    // The weighted draw: moves the weights of the prize drawn and returns its wheel angle, or 0.
    virtual int drawPrize();
    // The end of a spin: logs the prize, gives it and saves.
    virtual void onResult();
    // Starts a spin when the wheel is at rest: a free draw, else 10000, else the
    // not-enough-money notice.
    virtual void trySpin();
    // Every 0.3 s: the free draws left.
    virtual void moneyTime(float dt);

    static constexpr int kPrizeCount = kWheelPrizes;
    static constexpr int kSpinPrice = kWheelSpinPrice;
    // The span of the uniform draw (see kWheelDrawSpan).
    static constexpr float kDrawSpan = kWheelDrawSpan;

    // The prize whose interval of the cumulative weights holds `x`, or -1 past the last one.
    static int prizeForDraw(SavedProgress& progress, double x);
    // The wheel angle that puts sector `prize` under the pointer: 18 + 36 x prize.
    static int angleOf(int prize) { return 18 + 36 * prize; }
    // Weight changes of a win of `prize`.
    static void shiftWeights(SavedProgress& progress, int prize);
    // Gives the prize: 3 med kits, a piece of equipment or a weapon (owned and intact).
    static void givePrize(SavedProgress& progress, int prize);
    // The weight of `prize` (lotteryWeights[0] ... lotteryWeights[9]).
    static int& weightOf(SavedProgress& progress, int prize);

    eng::Node* resultLog = nullptr;
    eng::Sprite* wheel = nullptr;
    int spinCount = 0;
    int resultAngle = 0;
    eng::LabelAtlas* freeLabel = nullptr;
    bool spinning = false;

protected:
    PrizeWheel(SavedProgress& progress, RunSettings& settings);

private:
    void startSpin();
};
