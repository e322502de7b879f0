#include "game/flow/DialogActions.h"

#include "engine/core/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/battle/Battlefield.h"
#include "game/battle/Hud.h"
#include "game/battle/MissionLayers.h"
#include "game/frontend/CampaignMap.h"
#include "game/frontend/EquipmentShop.h"
#include "game/frontend/GearCheck.h"
#include "game/frontend/WeaponShop.h"
#include "game/shell/ChildOf.h"
#include "game/shell/Dialog.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameTables.h"
#include "game/shell/MissionScene.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/RunState.h"

using namespace eng;

namespace {

// The weapon shop's list offset that shows weapon 9.
constexpr int kShopOffsetOfEndlessGun = 560;
constexpr int kEndlessGun = 9;
constexpr int kShopZ = 0;

// Whether `screen` lies on the host the dialog lies on (compared by identity, never touched).
bool hostHolds(const Node* host, const void* screen) {
    if (!host || !screen)
        return false;
    for (const Node* child : host->children())
        if (child == screen)
            return true;
    return false;
}

// The not-enough-money reaction on a host, with that host's frames, only while that host is the
// scene on show.
template <class Host> void showNoMoney(Host* host, RunSettings& settings) {
    if (host && static_cast<Scene*>(host) == Director::instance().runningScene())
        showNoMoneyEffect(host, settings, host->frameCache);
}

void addNewShop(SavedProgress& progress, RunSettings& settings, Node* dialogHost) {
    if (FrontEndScene* host = hostOf(dialogHost))
        if (WeaponShop* shop = WeaponShop::create(progress, settings))
            host->addChild(shop, kShopZ);
}

// The shop under the dialog is rebuilt so that it shows the new state.
void rebuildShop(SavedProgress& progress, RunSettings& settings, Node* host) {
    WeaponShop* shop = childOf<WeaponShop>(host);
    if (hostHolds(host, shop))
        host->removeChild(shop, true);
    addNewShop(progress, settings, host);
}

void rebuildEquipShop(SavedProgress& progress, RunSettings& settings, Node* host) {
    EquipmentShop* shop = childOf<EquipmentShop>(host);
    if (hostHolds(host, shop))
        host->removeChild(shop, true);
    if (FrontEndScene* out = hostOf(host))
        if (EquipmentShop* fresh = EquipmentShop::create(progress, settings))
            out->addChild(fresh, kShopZ);
}

// The gear check equips what it sold at once, so its offer goes away.
void hideGearCheckButton(Node* host, bool gunButton) {
    GearCheck* check = childOf<GearCheck>(host);
    if (!hostHolds(host, check))
        return;
    if (MenuItem* button = gunButton ? check->gunBuyButton : check->equipBuyButton)
        button->setVisible(false);
}

void hideMissionGunOffer(Node* host) {
    const Battlefield* battlefield = battlefieldOn(dynamic_cast<const Scene*>(host));
    Hud* hud = battlefield ? battlefield->hud() : nullptr;
    if (hud && hostHolds(host, hud) && hud->gunOffer)
        hud->gunOffer->setVisible(false);
}

void buyGun(SavedProgress& progress, RunSettings& settings, Node* host, int gun) {
    const int price = g_GunTable[gun][GUN_PRICE];
    if (!canAfford(progress, price)) {
        showNoMoney(hostOf(host), settings);
        return;
    }
    progress.gunOwnership[gun] = OWN_HAVE;
    if (settings.shopOpener == 0) {
        rebuildShop(progress, settings, host);
    } else if (settings.shopOpener == 1) {
        progress.gunOwnership[gun] = OWN_CARRIED;
        progress.carriedGun = gun;
        hideGearCheckButton(host, true);
    }
    if (gun == kEndlessGun)
        progress.levelLocked[kEndlessLevel] = 0;
    takeMoney(progress, price);
}

void buyEquip(SavedProgress& progress, RunSettings& settings, Node* host, int piece) {
    const int price = g_EquipTable[piece][EQUIP_PRICE];
    if (!canAfford(progress, price)) {
        showNoMoney(hostOf(host), settings);
        return;
    }
    progress.equipmentOwnership[piece] = OWN_HAVE;
    if (settings.shopOpener == 0) {
        rebuildEquipShop(progress, settings, host);
    } else if (settings.shopOpener == 1) {
        progress.equipmentOwnership[piece] = OWN_CARRIED;
        progress.wornEquipment = piece;
        hideGearCheckButton(host, false);
    }
    takeMoney(progress, price);
}

void buyMissionGun(SavedProgress& progress, RunSettings& settings, Node* host) {
    const int price = static_cast<int>(g_GunTable[kEndlessGun][GUN_PRICE] * 0.8);
    if (!canAfford(progress, price)) {
        showNoMoney(dynamic_cast<MissionScene*>(Director::instance().runningScene()), settings);
        return;
    }
    progress.gunOwnership[kEndlessGun] = OWN_CARRIED;
    progress.carriedGun = kEndlessGun;
    progress.levelLocked[kEndlessLevel] = 0;
    progress.gunCondition[kEndlessGun] = 1.0f;
    hideMissionGunOffer(host);
    takeMoney(progress, price);
}

void repairGun(SavedProgress& progress, RunSettings& settings) {
    if (progress.carriedGun < 0 || progress.carriedGun >= kGunCount)
        return;
    const float condition = progress.gunCondition[progress.carriedGun];
    if (condition >= 1.0f)
        return;
    const int price = static_cast<int>((1.0 - condition) * g_GunTable[progress.carriedGun][GUN_REPAIR_COST]);
    if (canAfford(progress, price)) {
        takeMoney(progress, price);
        progress.gunCondition[progress.carriedGun] = 1.0f;
        saveData(progress);
    } else {
        showNoMoney(dynamic_cast<MissionScene*>(Director::instance().runningScene()), settings);
    }
}

// The campaign map is the screen under the dialog, found among the host's children.
void openShopAtEndlessGun(SavedProgress& progress, RunSettings& settings, Node* host) {
    if (host) {
        for (Node* child : host->children())
            if (dynamic_cast<CampaignMap*>(child)) {
                host->removeChild(child, true);
                break;
            }
    }
    settings.shopScroll = kShopOffsetOfEndlessGun;
    addNewShop(progress, settings, host);
}

} // namespace

void runDialogConfirm(Dialog& dialog, SavedProgress& progress, RunSettings& settings) {
    const int id = dialog.dialogId();
    Node* host = dialog.parent();
    if (id >= DialogId::kBuyGunFirst && id <= DialogId::kBuyGunLast)
        buyGun(progress, settings, host, id);
    else if (id >= DialogId::kBuyEquipFirst && id <= DialogId::kBuyEquipLast)
        buyEquip(progress, settings, host, id - DialogId::kBuyEquipFirst);
    else if (id == DialogId::kMissionGunOffer)
        buyMissionGun(progress, settings, host);
    else if (id == DialogId::kRepairGun)
        repairGun(progress, settings);
    else if (id == DialogId::kEndlessLocked)
        openShopAtEndlessGun(progress, settings, host);
}
