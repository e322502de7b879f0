/*
 * Lays out the hub from the player's saved stock and keeps its counts fresh. The constructor marks
 * the daily tasks reached so far, init builds pictures, bars, labels and buttons, and a timer then
 * calls moneyTime, which rewrites the two counts and on its first run looks for a reward to
 * collect. Because the counts are polled, purchases need only change progress_; the condition bars
 * and repair costs are not polled, so whoever changes those must redraw them.
 */
#include "game/frontend/MissionHub.h"

#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/shell/DailyTasks.h"
#include "game/shell/DrawHelpers.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameTables.h"
#include "game/shell/MissionName.h"
#include "game/shell/Navigation.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/Wear.h"

#include <vector>

namespace {
// A bought pack or med kit can take up to this long to appear in the counts.
constexpr float kRefreshSeconds = 0.3f;

// One button as data: its two pictures, its place and the handler it calls.
struct ButtonRow {
    const char* normal;
    const char* pressed;
    eng::Vec2 position;
    eng::Vec2 anchor;
    // A pointer to a virtual method still calls the override, so a subclass can replace an action
    // without touching the table.
    void (MissionHub::*action)(eng::MenuItem*);
    // True for buttons that act on the worn piece; buildButtons leaves them out when nothing is
    // worn.
    bool onlyWithEquipment;
};

constexpr eng::Vec2 kCentre{0.5f, 0.5f};
constexpr eng::Vec2 kCorner{0, 0};

// The hub's buttons as they lie on screen; the equipment ones exist only while a piece is worn.
// Both shop buttons stand centred in the right edge of their panels, and the start button a few
// points right of the lottery's middle, so that every button's thumb-sized box is its own.
const ButtonRow kButtons[] = {
    {"lev_xf.png", "lev_xf_1.png", {410, 194}, kCentre, &MissionHub::onRepairGun, false},
    {"lev_xf.png", "lev_xf_1.png", {410, 23}, kCentre, &MissionHub::onRepairEquip, true},
    {"lev_tx.png", "lev_tx_1.png", {410, 116}, kCentre, &MissionHub::onTakeOffEquip, true},
    {"shop_back.png", "shop_back.png", {5, 430}, kCentre, &MissionHub::onBack, false},
    {"lev_gai.png", "lev_gai_1.png", {410, 242}, kCentre, &MissionHub::openWeaponShop, false},
    {"lev_gai.png", "lev_gai_1.png", {410, 70}, kCentre, &MissionHub::openEquipmentShop, false},
    {"every_boot.png", "every_boot.png", {0, 10}, kCorner, &MissionHub::openDailyTasks, false},
    {"level_start.png", "level_start.png", {575, 20}, kCentre, &MissionHub::onStart, false},
    {"lve_ad.png", "lve_ad_1.png", {743, 330}, kCentre, &MissionHub::onMedKit, false},
    {"lve_ad.png", "lve_ad_1.png", {743, 284}, kCentre, &MissionHub::onBuyBullets, false},
    {"lev_yj.png", "lev_yj_1.png", {515, 150}, kCentre, &MissionHub::openLottery, false},
    {"lev_m_0.png", "lev_m_1.png", {645, 150}, kCentre, &MissionHub::openSlotMachine, false},
};

eng::LabelAtlas* digitsAt(int value, float scale, eng::Vec2 at) {
    return placed(moneyDigits(value, scale), at);
}
} // namespace

MissionHub::MissionHub(SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings) {
    // Done before the timer starts, so that moneyTime's search already sees the tasks marked here.
    markReachedDailyTasks(progress_);
}

MissionHub::~MissionHub() {}

MissionHub* MissionHub::create(SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new MissionHub(progress, settings), [](MissionHub* l) { return l->init(); });
}

int MissionHub::gunRepairCost(const SavedProgress& progress, int gun) {
    // The same price function is used by repairCarriedGun, so the number shown is the amount
    // charged. For a full cost of 1000 and a condition of 0.75 it is 0.25 x 1000 = 250.
    return gunRepairPrice(progress, gun);
}

int MissionHub::equipRepairCost(const SavedProgress& progress, int equip) {
    return equipRepairPrice(progress, equip);
}

bool MissionHub::init() {
    if (!Layer::init())
        return false;
    addChild(placed(pictureFile("select_bg.jpg"), {0, 0}, {0, 0}));
    addMissionName(this, settings_.level, {470, 452}, 22);
    buildStock();
    buildButtons();
    // The overlay shows while the count is exactly 1; onFirstHelp raises it to 2, so later hubs
    // skip it. It is added after the buttons so that it lies over them, and helpMenu stays null
    // when it is not needed.
    if (progress_.missionsEntered == 1) {
        auto* help = placed(
            frameButton("lev_help_top.png", "lev_help_top.png", [this](eng::MenuItem* s) { onFirstHelp(s); }),
            {0, 0}, {0, 0});
        helpMenu = eng::Menu::create({help});
        addChild(helpMenu);
    }
    schedule(
        "money", [this](float dt) { moneyTime(dt); }, kRefreshSeconds);
    return true;
}

void MissionHub::buildStock() {
    // carriedGun indexes several tables below without a check, so it must be a valid gun before
    // the hub is built.
    const int gun = progress_.carriedGun;
    const int equip = progress_.wornEquipment;
    const bool worn = equip >= 0;

    medKitLabel = digitsAt(progress_.medkits, 0.56f, {590, 335});
    addChild(medKitLabel);
    addChild(digitsAt(kMedKitPrice, 0.46f, {680, 335}));

    eng::Sprite* gunPicture = placed(frontEndFrame(indexedName("u_gun_%d.png", gun)), {160, 198}, {0, 0});
    gunPicture->setScale(0.78f);
    addChild(gunPicture);
    // Only its texture is used; as a child it lives as long as the bars cut from it.
    barTexture = eng::SpriteBatchNode::create("level_meg.png");
    addChild(barTexture);
    eng::Sprite* gunFrame = placed(frontEndFrame("level_meg_1.png"), {240, 206}, {0, 0});
    addChild(gunFrame);
    // barTexture must be set by now, since makeBar cuts the bar from it.
    gunBar = makeBar(gunFrame, progress_.gunCondition[gun]);
    addNumberLabel(this, gunRepairCost(progress_, gun), 0.6f, {360, 223}, kGunCostTag);

    eng::Sprite* equipPicture = placed(frontEndFrame(indexedName("fly_%d.png", equip)), {170, 54}, {0, 0});
    equipPicture->setScale(0.65f);
    addChild(equipPicture);
    eng::Sprite* equipFrame = placed(frontEndFrame("level_meg_1.png"), {240, 37}, {0, 0});
    addChild(equipFrame);
    // With nothing worn the bar shows the whole picture.
    equipBar = makeBar(equipFrame, worn ? progress_.equipmentCondition[equip] : -1);
    // The cost number exists only with a worn piece, just like the repair button that later sets
    // it to 0 by its tag.
    if (worn)
        addNumberLabel(this, equipRepairCost(progress_, equip), 0.6f, {360, 54}, kEquipCostTag);

    addChild(digitsAt(g_GunTable[gun][GUN_AMMO_PRICE], 0.46f, {680, 292}));
    ammoLabel = digitsAt(progress_.bullets[gun], 0.56f, {590, 292});
    addChild(ammoLabel);
}

eng::Sprite* MissionHub::makeBar(eng::Node* frame, float condition) {
    eng::Texture2D* texture = barTexture ? barTexture->texture() : nullptr;
    // A negative condition means no piece, and the texture is used uncut. Otherwise the condition,
    // from 0 to 1, sets the width: 0.25 gives 116 x 0.25 = 29 points.
    eng::Sprite* bar =
        condition < 0 ? eng::Sprite::createWithTexture(texture)
                      : eng::Sprite::createWithTexture(texture, {0, 0, kBarWidth * condition, kBarHeight});
    frame->addChild(placed(bar, {0, 0}, {0, 0}), 1);
    return bar;
}

void MissionHub::showBar(eng::Sprite* bar, float condition) {
    // Only the cut changes and the sprite stays in place, so the bar grows or shrinks at its right
    // end.
    bar->setTextureRect({0, 0, kBarWidth * condition, kBarHeight});
}

void MissionHub::buildButtons() {
    const bool worn = progress_.wornEquipment >= 0;
    std::vector<eng::MenuItem*> items;
    for (const ButtonRow& row : kButtons) {
        if (row.onlyWithEquipment && !worn)
            continue;
        // Copied so that each button's lambda keeps its own action after the loop moves on.
        auto action = row.action;
        items.push_back(placed(
            frameButton(row.normal, row.pressed, [this, action](eng::MenuItem* s) { (this->*action)(s); }),
            row.position, row.anchor));
    }
    addChild(eng::Menu::createWithItems(items));
}

void MissionHub::moneyTime(float) {
    ammoLabel->setString(std::to_string(progress_.bullets[progress_.carriedGun]));
    medKitLabel->setString(std::to_string(progress_.medkits));
    // The flag belongs to this hub object, so a newly built hub searches once more.
    if (dailyScanDone)
        return;
    // Set before the search, so a visit with nothing to collect does not search again on every
    // tick.
    dailyScanDone = true;
    // A negative index means that no task is ready.
    if (firstCollectableDailyTask(progress_) >= 0)
        showScreen(this, makeScreen(Screen::DailyTasks), 1);
}
