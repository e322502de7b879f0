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
    const int gun = GameGun_Index;
    if (gun_mosunData[gun] >= 1.0f)
        return;
    const int cost = gunRepairCost(gun);
    if (!g_getAnyMoney(cost)) {
        showNotEnoughMoney();
        return;
    }
    const SaveScope scope; // the cost and the repair are saved together
    g_subMoney(cost);
    gun_mosunData[gun] = 1.0f;
    showBar(gunBar, 1.0f);
    setNumTag(this, 0, kGunCostTag);
    saveData();
}

void LevelLayer::onZbXF(eng::MenuItem*) {
    playRepairSound();
    const int equip = GameEqul_Index;
    if (equip < 0)
        return;
    const int cost = equipRepairCost(equip);
    if (!g_getAnyMoney(cost)) {
        showNotEnoughMoney();
        return;
    }
    const SaveScope scope;
    g_subMoney(cost);
    fay_mosunData[equip] = 1.0f;
    showBar(equipBar, 1.0f);
    setNumTag(this, 0, kEquipCostTag);
    saveData();
}

void LevelLayer::onBuyZD(eng::MenuItem*) {
    playRepairSound();
    const int gun = GameGun_Index;
    const int price = g_GunTable[gun][GUN_AMMO_PRICE];
    if (starterPackIsFree(price)) {
        gun_zd[gun] += kPackRounds;
        saveData();
        return;
    }
    if (!g_getAnyMoney(price)) {
        showNotEnoughMoney();
        return;
    }
    gun_zd[gun] += kPackRounds;
    g_subMoney(price);
}

void LevelLayer::onHp(eng::MenuItem*) {
    playButtonSound();
    if (!g_getAnyMoney(kMedKitPrice)) {
        showNotEnoughMoney();
        return;
    }
    GameHpNum += 1;
    g_subMoney(kMedKitPrice);
}

void LevelLayer::onZbTx(eng::MenuItem*) {
    if (GameEqul_Index < 0)
        return;
    fly_openData[GameEqul_Index] = 1;
    GameEqul_Index = -1;
    saveData();
    // The hub is built again, now without equipment.
    LevelLayer* rebuilt = LevelLayer::create();
    removeFromParent(true);
    showScreen(rebuilt, 0);
}

void LevelLayer::onShop(eng::MenuItem*) {
    playButtonSound();
    runSettings().shopScroll = 0;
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
    g_firstHelp += 1;
    helpMenu->setVisible(false);
    saveData();
}
