// The mission hub's buttons: money actions on the player's stock, and the ways out of the hub.
#include "game/frontend/LevelLayer.h"

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/frontend/CMapLayer.h"
#include "game/frontend/LevelCgLayer.h"
#include "game/frontend/LevelFlyLayer.h"
#include "game/frontend/LevelShopLayer.h"
#include "game/shell/DrawHelpers.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/Navigation.h"
#include "game/shell/OutScene.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/RunState.h"
#include "game/shell/Sound.h"
#include "game/shell/StarterRifle.h"

namespace {
// Rounds added by one purchase, for every gun; only the price comes from g_GunTable.
constexpr int kPackRounds = 20;

void playRepairSound() {
    gSoundCreat("weixiu_", 0);
}

// Does nothing when there is no OutScene to show the effect on.
void showNotEnoughMoney() {
    if (OutScene* host = outScene())
        creatNoMoneyEffect(host, host->frameCache);
}
} // namespace

// Restores the carried gun to full condition for a price that depends on its wear. With a
// condition of 0.75 and a full repair cost of 1000 the charge is 250. A gun at 1.0 or above only
// plays the sound.
void LevelLayer::onGunXF(eng::MenuItem*) {
    playRepairSound();
    const int gun = progress_.carriedGun;
    if (progress_.gunCondition[gun] >= 1.0f)
        return;
    // Has to be read before the condition is set to 1, which would bring the cost down to 0.
    const int cost = gunRepairCost(progress_, gun);
    if (!g_getAnyMoney(progress_, cost)) {
        showNotEnoughMoney();
        return;
    }
    const SaveScope scope; // the cost and the repair are saved together
    g_subMoney(progress_, cost);
    progress_.gunCondition[gun] = 1.0f;
    showBar(gunBar, 1.0f);
    setNumTag(this, 0, kGunCostTag);
    saveData(progress_);
}

// Works like onGunXF for the worn piece, except that nothing may be worn: -1 leaves before it can
// be used as an index. There is no early exit at full condition, where the computed cost is 0.
void LevelLayer::onZbXF(eng::MenuItem*) {
    playRepairSound();
    const int equip = progress_.wornEquipment;
    if (equip < 0)
        return;
    const int cost = equipRepairCost(progress_, equip);
    if (!g_getAnyMoney(progress_, cost)) {
        showNotEnoughMoney();
        return;
    }
    const SaveScope scope;
    g_subMoney(progress_, cost);
    progress_.equipmentCondition[equip] = 1.0f;
    showBar(equipBar, 1.0f);
    setNumTag(this, 0, kEquipCostTag);
    saveData(progress_);
}

void LevelLayer::onBuyZD(eng::MenuItem*) {
    playRepairSound();
    const int gun = progress_.carriedGun;
    const int price = g_GunTable[gun][GUN_AMMO_PRICE];
    // A free pack skips both the money check and the charge, and saves here because no payment
    // follows.
    if (starterPackIsFree(progress_, price)) {
        progress_.bullets[gun] += kPackRounds;
        saveData(progress_);
        return;
    }
    if (!g_getAnyMoney(progress_, price)) {
        showNotEnoughMoney();
        return;
    }
    // The rounds go in before the charge, so a save made while charging would already include
    // them. The count on screen is left to moneyTime.
    progress_.bullets[gun] += kPackRounds;
    g_subMoney(progress_, price);
}

void LevelLayer::onHp(eng::MenuItem*) {
    playButtonSound();
    if (!g_getAnyMoney(progress_, kMedKitPrice)) {
        showNotEnoughMoney();
        return;
    }
    progress_.medkits += 1;
    g_subMoney(progress_, kMedKitPrice);
}

void LevelLayer::onZbTx(eng::MenuItem*) {
    if (progress_.wornEquipment < 0)
        return;
    // The piece goes back to owned but not worn. This must precede the next line, which overwrites
    // the index it uses.
    progress_.equipmentOwnership[progress_.wornEquipment] = 1;
    progress_.wornEquipment = -1;
    saveData(progress_);
    // The hub is built again, now without equipment.
    LevelLayer* rebuilt = LevelLayer::create(progress_);
    // The new hub is created first because that reads progress_; after the removal only the local
    // pointer is used.
    removeFromParent(true);
    showScreen(rebuilt, 0);
}

void LevelLayer::onShop(eng::MenuItem*) {
    playButtonSound();
    // Reset before the shop is created, so a scroll value from an earlier visit does not carry
    // over.
    runSettings().shopScroll = 0;
    replaceScreen(this, LevelShopLayer::create(progress_), 0);
}

void LevelLayer::onEqul(eng::MenuItem*) {
    playButtonSound();
    replaceScreen(this, LevelFlyLayer::create(progress_), 0);
}

void LevelLayer::onStart(eng::MenuItem*) {
    playButtonSound();
    replaceScreen(this, LevelCgLayer::create(progress_), 1);
}

void LevelLayer::onSm(eng::MenuItem*) {
    playButtonSound();
    replaceScreen(this, makeScreen(Screen::Lottery), 0);
}

void LevelLayer::onTiger(eng::MenuItem*) {
    playButtonSound();
    replaceScreen(this, makeScreen(Screen::SlotMachine), 0);
}

void LevelLayer::onBack(eng::MenuItem*) {
    playButtonSound();
    replaceScreen(this, CMapLayer::create(progress_), 0);
}

void LevelLayer::onEvery(eng::MenuItem*) {
    playButtonSound();
    // Shown with showScreen instead of replaceScreen, so the hub is not removed by this call.
    showScreen(makeScreen(Screen::DailyTasks), 1);
}

void LevelLayer::onFirstHelp(eng::MenuItem*) {
    playButtonSound();
    // Closing the overlay raises the counter, and the save below keeps the new value. The menu is
    // hidden, not removed, so helpMenu still points to a live node.
    progress_.missionsEntered += 1;
    helpMenu->setVisible(false);
    saveData(progress_);
}
