#include "game/flow/DialogActions.h"

#include "engine/core/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/battle/GameLayer.h"
#include "game/frontend/CMapLayer.h"
#include "game/frontend/LevelCgLayer.h"
#include "game/frontend/LevelFlyLayer.h"
#include "game/frontend/LevelShopLayer.h"
#include "game/shell/CToastLayer.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameTables.h"
#include "game/shell/Global.h"
#include "game/shell/InScene.h"
#include "game/shell/Money.h"
#include "game/shell/OutScene.h"
#include "game/shell/Progress.h"
#include "game/shell/RunState.h"

using namespace eng;

namespace {

// The weapon shop's list offset that shows weapon 9.
constexpr int kShopOffsetOfEndlessGun = 560;
constexpr int kEndlessGun = 9;
constexpr int kShopZ = 0;

// Registry slots are never cleared, so a slot may name a screen that is gone; it is only acted on
// while it is still a child of the host the dialog lies on (compared by identity, never touched).
bool hostHolds(const Node* host, const void* screen) {
    if (!host || !screen)
        return false;
    for (const Node* child : host->children())
        if (child == screen)
            return true;
    return false;
}

OutScene* outScene() {
    return g_global()->m_pOutScene;
}

// The not-enough-money reaction on a host, with that host's frames. The front-end slot outlives
// its host, so a host is only used while it is the scene on show.
template <class Host> void showNoMoney(Host* host) {
    if (host && static_cast<Scene*>(host) == Director::instance().runningScene())
        creatNoMoneyEffect(host, host->frameCache);
}

void addNewShop() {
    if (OutScene* host = outScene())
        if (LevelShopLayer* shop = LevelShopLayer::create())
            host->addChild(shop, kShopZ);
}

// The shop under the dialog is rebuilt so that it shows the new state.
void rebuildShop(Node* host) {
    LevelShopLayer* shop = g_global()->m_pLevelShopLayer;
    if (hostHolds(host, shop))
        host->removeChild(shop, true);
    addNewShop();
}

void rebuildEquipShop(Node* host) {
    LevelFlyLayer* shop = g_global()->m_pLevelFlyLayer;
    if (hostHolds(host, shop))
        host->removeChild(shop, true);
    if (OutScene* out = outScene())
        if (LevelFlyLayer* fresh = LevelFlyLayer::create())
            out->addChild(fresh, kShopZ);
}

// The gear check equips what it sold at once, so its offer goes away.
void hideGearCheckButton(Node* host, bool gunButton) {
    LevelCgLayer* check = g_global()->m_pLevelCgLayer;
    if (!hostHolds(host, check))
        return;
    if (MenuItem* button = gunButton ? check->gunBuyButton : check->equipBuyButton)
        button->setVisible(false);
}

void hideMissionGunOffer(Node* host) {
    GameLayer* hud = g_global()->m_pGameLayer;
    if (hostHolds(host, hud) && hud->gunOffer)
        hud->gunOffer->setVisible(false);
}

void buyGun(Node* host, int gun) {
    const int price = g_GunTable[gun][GUN_PRICE];
    if (!g_getAnyMoney(price)) {
        showNoMoney(outScene());
        return;
    }
    gun_openData[gun] = OWN_HAVE;
    if (g_LevelShopCanvas == 0) {
        rebuildShop(host);
    } else if (g_LevelShopCanvas == 1) {
        gun_openData[gun] = OWN_CARRIED;
        GameGun_Index = gun;
        hideGearCheckButton(host, true);
    }
    if (gun == kEndlessGun)
        GameLevelSuf[kEndlessLevel] = 0;
    g_subMoney(price);
}

void buyEquip(Node* host, int piece) {
    const int price = g_EquipTable[piece][EQUIP_PRICE];
    if (!g_getAnyMoney(price)) {
        showNoMoney(outScene());
        return;
    }
    fly_openData[piece] = OWN_HAVE;
    if (g_LevelShopCanvas == 0) {
        rebuildEquipShop(host);
    } else if (g_LevelShopCanvas == 1) {
        fly_openData[piece] = OWN_CARRIED;
        GameEqul_Index = piece;
        hideGearCheckButton(host, false);
    }
    g_subMoney(price);
}

void buyMissionGun(Node* host) {
    const int price = static_cast<int>(g_GunTable[kEndlessGun][GUN_PRICE] * 0.8);
    if (!g_getAnyMoney(price)) {
        showNoMoney(g_global()->m_pInScene);
        return;
    }
    gun_openData[kEndlessGun] = OWN_CARRIED;
    GameGun_Index = kEndlessGun;
    GameLevelSuf[kEndlessLevel] = 0;
    gun_mosunData[kEndlessGun] = 1.0f;
    hideMissionGunOffer(host);
    g_subMoney(price);
}

void repairGun() {
    if (GameGun_Index < 0 || GameGun_Index >= kGunCount)
        return;
    const float condition = gun_mosunData[GameGun_Index];
    if (condition >= 1.0f)
        return;
    const int price = static_cast<int>((1.0 - condition) * g_GunTable[GameGun_Index][GUN_REPAIR_COST]);
    if (g_getAnyMoney(price)) {
        g_subMoney(price);
        gun_mosunData[GameGun_Index] = 1.0f;
        saveData();
    } else {
        showNoMoney(g_global()->m_pInScene);
    }
}

// The campaign map is the screen under the dialog; the registry has no slot for it, so it is
// found among the host's children.
void openShopAtEndlessGun(Node* host) {
    if (host) {
        for (Node* child : host->children())
            if (dynamic_cast<CMapLayer*>(child)) {
                host->removeChild(child, true);
                break;
            }
    }
    g_LevelShopMlong = kShopOffsetOfEndlessGun;
    addNewShop();
}

} // namespace

void runDialogConfirm(CToastLayer& dialog) {
    const int id = dialog.toastId();
    Node* host = dialog.parent();
    if (id >= DialogId::kBuyGunFirst && id <= DialogId::kBuyGunLast)
        buyGun(host, id);
    else if (id >= DialogId::kBuyEquipFirst && id <= DialogId::kBuyEquipLast)
        buyEquip(host, id - DialogId::kBuyEquipFirst);
    else if (id == DialogId::kMissionGunOffer)
        buyMissionGun(host);
    else if (id == DialogId::kRepairGun)
        repairGun();
    else if (id == DialogId::kEndlessLocked)
        openShopAtEndlessGun(host);
}
