// The slot machine: three machines side by side with stakes of 5000, 10000 and 20000. Touching a
// machine settles a play at once (the stake is taken, one of ten amounts is drawn from that
// machine's weighted table and paid, all in one save), then spins its reels for about 2 s and
// shows the result when they stop. Opened from the mission hub; its back button leads back, but
// not while the reels turn.
#pragma once

#include "engine/scene/Layer.h"
#include "game/rewards/RewardRules.h"

namespace eng {
class MenuItem;
class Sprite;
} // namespace eng

struct RunSettings;
struct SavedProgress;

class SlotMachine : public eng::Layer {
    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    static SlotMachine* create(SavedProgress& progress, RunSettings& settings);
    ~SlotMachine() override;
    bool init() override;

    // A machine button: plays the machine it stands for.
    void onMachine(eng::MenuItem* sender);
    // Starts a play on `machine` (0 to 2), settled and saved at once; ignored while one is running.
    void startPlay(int machine);
    // One reel step of the running play, every 0.04 s.
    void stepReels(float dt);
    // Shows `picture` on `machine`: 1 at rest, 2 to 4 the moving reels, 5 a win.
    void showPicture(int machine, int picture);
    void setItem(int machine, int item, int weight, int kind, int amount);
    // Draws the item of the current machine into chosenItem.
    void drawItem();
    // The draw for a random value `r` in 0..99: the first item whose running sum of weights is at
    // least r.
    int itemForDraw(int r) const;
    // Tells the player what the play that just ended paid.
    void showPayout(bool show);
    // Back to a new mission hub; while the reels turn, a notice says to wait for the result.
    void onBack(eng::MenuItem* sender);
    void moneyTime(float dt);

    using Item = SlotItem;
    static constexpr int kMachines = kSlotMachines;
    static constexpr int kMaxItems = 15;
    // Reel steps of one play; the step after the last one ends it.
    static constexpr int kMoveSteps = 50;
    static constexpr float kStepSeconds = 0.04f;

    int currentMachine = 0;
    int animStep = 0;
    bool busy = false;
    int chosenItem = 0;
    int itemCount[kMachines] = {};
    Item items[kMachines][kMaxItems] = {};
    eng::Sprite* machineSprites[kMachines] = {};
    eng::MenuItem* machineButtons[kMachines] = {};

protected:
    SlotMachine(SavedProgress& progress, RunSettings& settings);

private:
    void fillTables();
};
