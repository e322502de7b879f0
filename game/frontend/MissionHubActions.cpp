// The mission hub's buttons: money actions on the player's stock, and the ways out of the hub.
#include "game/frontend/MissionHub.h"

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/frontend/CampaignMap.h"
#include "game/frontend/EquipmentShop.h"
#include "game/frontend/GearCheck.h"
#include "game/frontend/ShopRules.h"
#include "game/frontend/WeaponShop.h"
#include "game/shell/DrawHelpers.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/Navigation.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/Sound.h"

namespace {
void playRepairSound(const SavedProgress& progress) {
    playSound(progress, "weixiu_", 0);
}

void showNotEnoughMoney(eng::Node* from, RunSettings& settings) {
    // Without a host there is nowhere to draw the effect, so the refusal passes without a message.
    if (FrontEndScene* host = hostOf(from))
        showNoMoneyEffect(host, settings, host->frameCache);
}
} // namespace

void MissionHub::onRepairGun(eng::MenuItem*) {
    playRepairSound(progress_);
    // The deal has already changed and saved the progress when it returns; what follows only
    // brings the screen into line. A result that is neither refused nor done leaves the bar and
    // the number as they are.
    const ShopDeal repair = repairCarriedGun(progress_);
    if (repair.result == ShopDeal::Result::NoMoney) {
        showNotEnoughMoney(this, settings_);
    } else if (repair.done()) {
        showBar(gunBar, 1.0f);
        // A full condition costs nothing to repair, so the number becomes 0 without asking for the
        // price again.
        showNumber(this, 0, kGunCostTag);
    }
}

void MissionHub::onRepairEquip(eng::MenuItem*) {
    playRepairSound(progress_);
    // The button for this exists only with a worn piece, which is also when the tagged cost number
    // was created.
    const ShopDeal repair = repairWornEquipment(progress_);
    if (repair.result == ShopDeal::Result::NoMoney) {
        showNotEnoughMoney(this, settings_);
    } else if (repair.done()) {
        showBar(equipBar, 1.0f);
        showNumber(this, 0, kEquipCostTag);
    }
}

void MissionHub::onBuyBullets(eng::MenuItem*) {
    playRepairSound(progress_);
    // buyAmmoPack either refuses for lack of money or completes, so anything not done means too
    // little money. A free starter pack counts as done with a price of 0. The label follows at the
    // next moneyTime.
    if (!buyAmmoPack(progress_).done())
        showNotEnoughMoney(this, settings_);
}

void MissionHub::onMedKit(eng::MenuItem*) {
    playButtonSound(progress_);
    if (!buyMedKit(progress_).done())
        showNotEnoughMoney(this, settings_);
}

void MissionHub::onTakeOffEquip(eng::MenuItem*) {
    // -1 stands for nothing worn and must not be used as an index below.
    if (progress_.wornEquipment < 0)
        return;
    // The ownership entry is found through wornEquipment, so it has to be written before that is
    // set to -1. Both must change before the new hub is created, because its layout depends on
    // them.
    progress_.equipmentOwnership[progress_.wornEquipment] = 1;
    progress_.wornEquipment = -1;
    saveData(progress_);
    // The hub is built again, now without equipment.
    MissionHub* rebuilt = MissionHub::create(progress_, settings_);
    // Looked up while this layer is still attached; after the removal there is no parent to find
    // the host through.
    FrontEndScene* host = hostOf(this);
    // The layer may be destroyed here, so the lines after it use only local variables.
    removeFromParent(true);
    if (host && rebuilt)
        host->addChild(rebuilt, 0);
}

void MissionHub::openWeaponShop(eng::MenuItem*) {
    playButtonSound(progress_);
    // Reset before the shop is created, since the shop receives these settings.
    settings_.shopScroll = 0;
    replaceScreen(this, WeaponShop::create(progress_, settings_), 0);
}

void MissionHub::openEquipmentShop(eng::MenuItem*) {
    playButtonSound(progress_);
    replaceScreen(this, EquipmentShop::create(progress_, settings_), 0);
}

void MissionHub::onStart(eng::MenuItem*) {
    playButtonSound(progress_);
    // Start leads to the gear check first, not straight into the mission.
    replaceScreen(this, GearCheck::create(progress_, settings_), 1);
}

void MissionHub::openLottery(eng::MenuItem*) {
    playButtonSound(progress_);
    replaceScreen(this, makeScreen(Screen::Lottery), 0);
}

void MissionHub::openSlotMachine(eng::MenuItem*) {
    playButtonSound(progress_);
    replaceScreen(this, makeScreen(Screen::SlotMachine), 0);
}

void MissionHub::onBack(eng::MenuItem*) {
    playButtonSound(progress_);
    replaceScreen(this, CampaignMap::create(progress_, settings_), 0);
}

void MissionHub::openDailyTasks(eng::MenuItem*) {
    playButtonSound(progress_);
    showScreen(this, makeScreen(Screen::DailyTasks), 1);
}

void MissionHub::onFirstHelp(eng::MenuItem*) {
    playButtonSound(progress_);
    // Moves the count from 1 to 2, which ends the condition under which init adds the overlay.
    progress_.missionsEntered += 1;
    // The menu is hidden and not removed, so the item whose callback is running stays in place.
    helpMenu->setVisible(false);
    saveData(progress_);
}
