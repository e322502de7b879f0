/*
 * Carries out what the player agreed to in a dialog. runDialogConfirm picks the action from the
 * dialog's id and passes on the dialog's parent as the host, on which the helpers look for the
 * screen to change. A purchase is tried first; if it succeeds, the screen beneath is rebuilt or
 * its offer hidden, and if not, the not-enough-money effect is shown. RunSettings::shopOpener
 * tells whether the shop or the gear check asked. An id outside the handled ones does nothing.
 */
#include "game/flow/DialogActions.h"

#include "engine/core/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/battle/Battlefield.h"
#include "game/battle/Hud.h"
#include "game/battle/MissionLayers.h"
#include "game/battle/PlayerRules.h"
#include "game/frontend/CampaignMap.h"
#include "game/frontend/EquipmentShop.h"
#include "game/frontend/GearCheck.h"
#include "game/frontend/ShopRules.h"
#include "game/frontend/WeaponShop.h"
#include "game/shell/ChildOf.h"
#include "game/shell/Dialog.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameTables.h"
#include "game/shell/MissionScene.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

using namespace eng;

namespace {

// The weapon shop's list offset that shows weapon 9.
constexpr int kShopOffsetOfEndlessGun = 560;
constexpr int kShopZ = 0;

// Whether `screen` lies on the host the dialog lies on (compared by identity, never touched).
bool hostHolds(const Node* host, const void* screen) {
    // A null on either side means there is nothing to remove or hide, so callers can pass a failed
    // lookup straight in.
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
    // Only a direct child of the host is removed. If no old shop is found, the new one is still
    // added.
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
    // Either button may be null, in which case there is no offer to hide.
    if (MenuItem* button = gunButton ? check->gunBuyButton : check->equipBuyButton)
        button->setVisible(false);
}

void hideMissionGunOffer(Node* host) {
    // The HUD is reached through the battlefield, then checked against the host's children before
    // its offer is touched.
    const Battlefield* battlefield = battlefieldOn(dynamic_cast<const Scene*>(host));
    Hud* hud = battlefield ? battlefield->hud() : nullptr;
    if (hud && hostHolds(host, hud) && hud->gunOffer)
        hud->gunOffer->setVisible(false);
}

void confirmGunPurchase(SavedProgress& progress, RunSettings& settings, Node* host, int gun) {
    if (!buyGun(progress, settings, gun).done()) {
        showNoMoney(hostOf(host), settings);
        return;
    }
    // 0 stands for the shop and 1 for the gear check. With another value the weapon is bought all
    // the same, but no screen is changed.
    if (settings.shopOpener == 0)
        rebuildShop(progress, settings, host);
    else if (settings.shopOpener == 1)
        hideGearCheckButton(host, true);
}

void confirmEquipmentPurchase(SavedProgress& progress, RunSettings& settings, Node* host, int piece) {
    if (!buyEquipment(progress, settings, piece).done()) {
        showNoMoney(hostOf(host), settings);
        return;
    }
    // Same choice as for weapons; `false` selects the equipment button of the gear check.
    if (settings.shopOpener == 0)
        rebuildEquipShop(progress, settings, host);
    else if (settings.shopOpener == 1)
        hideGearCheckButton(host, false);
}

void confirmOfferedGun(SavedProgress& progress, RunSettings& settings, Node* host) {
    if (buyOfferedGun(progress))
        hideMissionGunOffer(host);
    else
        showNoMoney(dynamic_cast<MissionScene*>(Director::instance().runningScene()), settings);
}

void confirmMissionRepair(SavedProgress& progress, RunSettings& settings) {
    // Only a lack of money is answered with the effect; other results of the repair pass without a
    // reaction.
    if (repairCarriedGun(progress).result == ShopDeal::Result::NoMoney)
        showNoMoney(dynamic_cast<MissionScene*>(Director::instance().runningScene()), settings);
}

// The campaign map is the screen under the dialog, found among the host's children.
void openShopAtEndlessGun(SavedProgress& progress, RunSettings& settings, Node* host) {
    if (host) {
        for (Node* child : host->children())
            if (dynamic_cast<CampaignMap*>(child)) {
                host->removeChild(child, true);
                // The loop must end here: removing the child changes the list it is walking
                // through.
                break;
            }
    }
    // Set before the shop is created, because the new shop is handed these settings.
    settings.shopScroll = kShopOffsetOfEndlessGun;
    addNewShop(progress, settings, host);
}

} // namespace

void runDialogConfirm(Dialog& dialog, SavedProgress& progress, RunSettings& settings) {
    const int id = dialog.dialogId();
    Node* host = dialog.parent();
    // A weapon's id is passed on as the weapon number itself, while an equipment id is first
    // counted from the start of its range: kBuyEquipFirst + 2 means piece 2.
    if (id >= DialogId::kBuyGunFirst && id <= DialogId::kBuyGunLast)
        confirmGunPurchase(progress, settings, host, id);
    else if (id >= DialogId::kBuyEquipFirst && id <= DialogId::kBuyEquipLast)
        confirmEquipmentPurchase(progress, settings, host, id - DialogId::kBuyEquipFirst);
    else if (id == DialogId::kMissionGunOffer)
        confirmOfferedGun(progress, settings, host);
    else if (id == DialogId::kRepairGun)
        confirmMissionRepair(progress, settings);
    else if (id == DialogId::kEndlessLocked)
        openShopAtEndlessGun(progress, settings, host);
}
