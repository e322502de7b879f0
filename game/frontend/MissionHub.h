// The mission hub between the map and a mission: the carried weapon and the worn equipment with
// their condition and repair costs, med kits and bullets with the price of one more, and the ways
// to the shops, the side games, the daily tasks and the mission start. Opens the daily tasks by
// itself once per visit when one is ready to collect, and shows a one-time help overlay after the
// first mission.
#pragma once

#include "engine/scene/Layer.h"
#include "game/frontend/ShopRules.h"

namespace eng {
class LabelAtlas;
class Menu;
class MenuItem;
class Sprite;
class SpriteBatchNode;
} // namespace eng

struct RunSettings;
struct SavedProgress;

class MissionHub : public eng::Layer {
    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    static MissionHub* create(SavedProgress& progress, RunSettings& settings);
    ~MissionHub() override;
    bool init() override;

    // Button actions.
    virtual void onFirstHelp(eng::MenuItem* sender);
    virtual void openLottery(eng::MenuItem* sender);
    virtual void openSlotMachine(eng::MenuItem* sender);
    virtual void onBuyBullets(eng::MenuItem* sender);
    virtual void onRepairGun(eng::MenuItem* sender);
    virtual void openDailyTasks(eng::MenuItem* sender);
    virtual void onTakeOffEquip(eng::MenuItem* sender);
    virtual void onRepairEquip(eng::MenuItem* sender);
    virtual void onStart(eng::MenuItem* sender);
    virtual void openWeaponShop(eng::MenuItem* sender);
    virtual void openEquipmentShop(eng::MenuItem* sender);
    virtual void onMedKit(eng::MenuItem* sender);
    virtual void onBack(eng::MenuItem* sender);
    // Every 0.3 s: the counts, and the daily-task check of this visit.
    virtual void moneyTime(float dt);

    // Tags of the two repair-cost numbers.
    static constexpr int kGunCostTag = 80;
    static constexpr int kEquipCostTag = 81;
    static constexpr int kMedKitPrice = ::kMedKitPrice;
    static constexpr float kBarWidth = 116;
    static constexpr float kBarHeight = 12;

    // (1 - condition) x full repair cost, truncated.
    static int gunRepairCost(const SavedProgress& progress, int gun);
    static int equipRepairCost(const SavedProgress& progress, int equip);

    eng::LabelAtlas* medKitLabel = nullptr;
    eng::LabelAtlas* ammoLabel = nullptr;
    eng::SpriteBatchNode* barTexture = nullptr;
    eng::Sprite* gunBar = nullptr;
    eng::Sprite* equipBar = nullptr;
    eng::Menu* helpMenu = nullptr;
    bool dailyScanDone = false;

protected:
    MissionHub(SavedProgress& progress, RunSettings& settings);

private:
    void buildStock();
    void buildButtons();
    eng::Sprite* makeBar(eng::Node* frame, float condition);
    void showBar(eng::Sprite* bar, float condition);
};
