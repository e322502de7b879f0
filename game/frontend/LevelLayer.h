// The mission hub between the map and a mission: the carried weapon and the worn equipment with
// their condition and repair costs, med kits and bullets with the price of one more, and the ways
// to the shops, the side games, the daily tasks and the mission start. Opens the daily tasks by
// itself once per visit when one is ready to collect, and shows a one-time help overlay after the
// first mission.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class LabelAtlas;
class Menu;
class MenuItem;
class Sprite;
class SpriteBatchNode;
} // namespace eng

struct SavedProgress;

class LevelLayer : public eng::Layer {
    // The progress the screen reads and changes; it outlives every screen.
    SavedProgress& progress_;

public:
    static LevelLayer* create(SavedProgress& progress);
    ~LevelLayer() override;
    bool init() override;

    // Button actions.
    virtual void onFirstHelp(eng::MenuItem* sender);
    virtual void onSm(eng::MenuItem* sender);
    virtual void onTiger(eng::MenuItem* sender);
    virtual void onBuyZD(eng::MenuItem* sender);
    virtual void onGunXF(eng::MenuItem* sender);
    virtual void onEvery(eng::MenuItem* sender);
    virtual void onZbTx(eng::MenuItem* sender);
    virtual void onZbXF(eng::MenuItem* sender);
    virtual void onStart(eng::MenuItem* sender);
    virtual void onShop(eng::MenuItem* sender);
    virtual void onEqul(eng::MenuItem* sender);
    virtual void onHp(eng::MenuItem* sender);
    virtual void onBack(eng::MenuItem* sender);
    // Every 0.3 s: the counts, and the daily-task check of this visit.
    virtual void moneyTime(float dt);

    // Tags of the two repair-cost numbers.
    static constexpr int kGunCostTag = 80;
    static constexpr int kEquipCostTag = 81;
    static constexpr int kMedKitPrice = 1000;
    static constexpr float kBarWidth = 116;
    static constexpr float kBarHeight = 12;

    // (1 - condition) x full repair cost, truncated.
    static int gunRepairCost(const SavedProgress& progress, int gun);
    static int equipRepairCost(const SavedProgress& progress, int equip);

    eng::LabelAtlas* hpLabel = nullptr;
    eng::LabelAtlas* ammoLabel = nullptr;
    eng::SpriteBatchNode* barTexture = nullptr;
    eng::Sprite* gunBar = nullptr;
    eng::Sprite* equipBar = nullptr;
    eng::Menu* helpMenu = nullptr;
    bool dailyScanDone = false;

protected:
    explicit LevelLayer(SavedProgress& progress);

private:
    void buildStock();
    void buildButtons();
    eng::Sprite* makeBar(eng::Node* frame, float condition);
    void showBar(eng::Sprite* bar, float condition);
};
