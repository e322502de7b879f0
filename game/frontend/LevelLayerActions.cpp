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
#include "game/shell/RunState.h"
#include "game/shell/Sound.h"
#include "game/shell/StarterRifle.h"

namespace {
constexpr int kPackRounds = 20;

void playRepairSound() {
    gSoundCreat("weixiu_", 0);
}

void showNotEnoughMoney() {
    if (OutScene* host = outScene())
        creatNoMoneyEffect(host, host->frameCache);
}
} // namespace

void LevelLayer::onGunXF(eng::MenuItem*) {
    playRepairSound();
    const int gun = savedProgress().carriedGun;
    if (savedProgress().gunCondition[gun] >= 1.0f)
        return;
    const int cost = gunRepairCost(gun);
    if (!g_getAnyMoney(savedProgress(), cost)) {
        showNotEnoughMoney();
        return;
    }
    const SaveScope scope; // the cost and the repair are saved together
    g_subMoney(savedProgress(), cost);
    savedProgress().gunCondition[gun] = 1.0f;
    showBar(gunBar, 1.0f);
    setNumTag(this, 0, kGunCostTag);
    saveData(savedProgress());
}

void LevelLayer::onZbXF(eng::MenuItem*) {
    playRepairSound();
    const int equip = savedProgress().wornEquipment;
    if (equip < 0)
        return;
    const int cost = equipRepairCost(equip);
    if (!g_getAnyMoney(savedProgress(), cost)) {
        showNotEnoughMoney();
        return;
    }
    const SaveScope scope;
    g_subMoney(savedProgress(), cost);
    savedProgress().equipmentCondition[equip] = 1.0f;
    showBar(equipBar, 1.0f);
    setNumTag(this, 0, kEquipCostTag);
    saveData(savedProgress());
}

void LevelLayer::onBuyZD(eng::MenuItem*) {
    playRepairSound();
    const int gun = savedProgress().carriedGun;
    const int price = g_GunTable[gun][GUN_AMMO_PRICE];
    if (starterPackIsFree(price)) {
        savedProgress().bullets[gun] += kPackRounds;
        saveData(savedProgress());
        return;
    }
    if (!g_getAnyMoney(savedProgress(), price)) {
        showNotEnoughMoney();
        return;
    }
    savedProgress().bullets[gun] += kPackRounds;
    g_subMoney(savedProgress(), price);
}

void LevelLayer::onHp(eng::MenuItem*) {
    playButtonSound();
    if (!g_getAnyMoney(savedProgress(), kMedKitPrice)) {
        showNotEnoughMoney();
        return;
    }
    savedProgress().medkits += 1;
    g_subMoney(savedProgress(), kMedKitPrice);
}

void LevelLayer::onZbTx(eng::MenuItem*) {
    if (savedProgress().wornEquipment < 0)
        return;
    savedProgress().equipmentOwnership[savedProgress().wornEquipment] = 1;
    savedProgress().wornEquipment = -1;
    saveData(savedProgress());
    // The hub is built again, now without equipment.
    LevelLayer* rebuilt = LevelLayer::create();
    removeFromParent(true);
    showScreen(rebuilt, 0);
}

void LevelLayer::onShop(eng::MenuItem*) {
    playButtonSound();
    g_LevelShopMlong = 0;
    replaceScreen(this, LevelShopLayer::create(), 0);
}

void LevelLayer::onEqul(eng::MenuItem*) {
    playButtonSound();
    replaceScreen(this, LevelFlyLayer::create(), 0);
}

void LevelLayer::onStart(eng::MenuItem*) {
    playButtonSound();
    replaceScreen(this, LevelCgLayer::create(), 1);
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
    replaceScreen(this, CMapLayer::create(), 0);
}

void LevelLayer::onEvery(eng::MenuItem*) {
    playButtonSound();
    showScreen(makeScreen(Screen::DailyTasks), 1);
}

void LevelLayer::onFirstHelp(eng::MenuItem*) {
    playButtonSound();
    savedProgress().missionsEntered += 1;
    helpMenu->setVisible(false);
    saveData(savedProgress());
}
