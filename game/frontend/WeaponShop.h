// The weapon shop: the ten weapons in a list that scrolls up and down, one button each to buy a
// weapon, to unlock a free one with enough stars, or to carry an owned one. The list's offset
// is kept between visits.
#pragma once

#include "engine/controls/ScrollTargets.h"
#include "engine/scene/Layer.h"

namespace eng {
class MenuItem;
class Node;
class Sprite;
} // namespace eng

struct RunSettings;
struct SavedProgress;

class WeaponShop : public eng::Layer {
    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    static WeaponShop* create(SavedProgress& progress, RunSettings& settings);
    ~WeaponShop() override;
    bool init() override;

    virtual void onBack(eng::MenuItem* sender);
    // A weapon's button.
    virtual void onGun(eng::MenuItem* sender);

    bool touchBegan(eng::Touch& touch) override;
    void touchMoved(eng::Touch& touch) override;
    void touchEnded(eng::Touch& touch) override;
    // The list's step without a finger (the gamepad's focus, the mouse wheel): a row that way,
    // coming to rest within the limits a drag snaps back to, the offset kept as a drag keeps it.
    // False, and nothing moved, at the end of the list.
    bool scrollRow(eng::ScrollWay way);

    static constexpr int kGuns = 10;
    // The list's offset at which its last row (weapons 8 and 9) sits near the bottom.
    static constexpr int kLastRowOffset = 560;
    static constexpr float kTopLimit = 480;
    // From one row of pictures to the next.
    static constexpr float kRowHeight = 160;
    static constexpr int kMenuTag = 10;

    // Where weapon i's picture sits in the list.
    static eng::Vec2 gunPosition(int gun);

    eng::Node* listNode = nullptr;
    eng::Sprite* gunPictures[kGuns] = {};
    eng::MenuItem* gunButtons[kGuns] = {};
    int touchStartY = 0;
    int listStartY = 0;

protected:
    WeaponShop(SavedProgress& progress, RunSettings& settings);

private:
    void buildRow(int gun);
};
