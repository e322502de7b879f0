// The short loader between the hub's start button and the mission: while a spinner turns for 170
// frames it offers one better weapon and one better piece of equipment, then shows the enter
// button. Entering starts the mission, or the help pages first before the very first mission.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class MenuItem;
class Sprite;
} // namespace eng

struct RunSettings;
struct SavedProgress;

class GearCheck : public eng::Layer {
    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    static GearCheck* create(SavedProgress& progress, RunSettings& settings);
    ~GearCheck() override;
    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    virtual void onGo(eng::MenuItem* sender);
    virtual void onBuyGun(eng::MenuItem* sender);
    virtual void onBuyEquip(eng::MenuItem* sender);

    static constexpr int kLoaderFrames = 170;

    // The weapon offered to a player carrying `gun` into `level`, from the weapons owned now.
    static int suggestGun(const SavedProgress& progress, int gun, int level);
    // The equipment offered to a player wearing `equip` (-1 for none), from the pieces owned now.
    static int suggestEquip(const SavedProgress& progress, int equip);

    int frameCount = 0;
    int suggestedGun = 0;
    int suggestedEquip = 0;
    eng::Sprite* spinner = nullptr;
    eng::MenuItem* gunBuyButton = nullptr;
    eng::MenuItem* equipBuyButton = nullptr;

protected:
    GearCheck(SavedProgress& progress, RunSettings& settings);

private:
    void buildOffers();
};
