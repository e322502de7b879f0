/*
 * Carries out purchases and repairs on the saved progress, without any drawing. Each deal finds
 * its price, refuses before changing anything if the player cannot pay, and otherwise hands over
 * the goods, takes the money and reports the price paid. The screens read the returned ShopDeal to
 * decide what to show.
 */
#include "game/frontend/ShopRules.h"

#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/StarterRifle.h"
#include "game/shell/Wear.h"

namespace {

// The shopOpener value for which a bought item is also put on at once.
constexpr int kOpenedByGearCheck = 1;

ShopDeal refused() {
    return {ShopDeal::Result::NoMoney, 0};
}

ShopDeal paid(int price) {
    return {ShopDeal::Result::Done, price};
}

} // namespace

// gun indexes the tables unchecked, so the caller must pass a valid one.
ShopDeal buyGun(SavedProgress& progress, const RunSettings& settings, int gun) {
    const int price = g_GunTable[gun][GUN_PRICE];
    if (!canAfford(progress, price))
        return refused();
    progress.gunOwnership[gun] = OWN_HAVE;
    if (settings.shopOpener == kOpenedByGearCheck) {
        progress.gunOwnership[gun] = OWN_CARRIED;
        progress.carriedGun = gun;
    }
    // Owning this gun is what opens the endless level, whichever screen the shop was opened from.
    if (gun == kEndlessGun)
        progress.levelLocked[kEndlessLevel] = 0;
    // Comes after the ownership changes, so that the save made with the payment includes them.
    takeMoney(progress, price);
    return paid(price);
}

ShopDeal buyEquipment(SavedProgress& progress, const RunSettings& settings, int piece) {
    const int price = g_EquipTable[piece][EQUIP_PRICE];
    if (!canAfford(progress, price))
        return refused();
    progress.equipmentOwnership[piece] = OWN_HAVE;
    if (settings.shopOpener == kOpenedByGearCheck) {
        progress.equipmentOwnership[piece] = OWN_CARRIED;
        progress.wornEquipment = piece;
    }
    takeMoney(progress, price);
    return paid(price);
}

ShopDeal repairCarriedGun(SavedProgress& progress) {
    const int gun = progress.carriedGun;
    // The range is tested first, so the condition is never read with a bad index. A gun at full
    // condition ends here too, with no charge.
    if (gun < 0 || gun >= kGunCount || progress.gunCondition[gun] >= 1.0f)
        return {};
    const int price = gunRepairPrice(progress, gun);
    if (!canAfford(progress, price))
        return refused();
    // Needed because the money is taken before the condition is restored; a save between the two
    // would record a payment without its repair.
    const SaveScope scope; // the price and the repair are saved together
    takeMoney(progress, price);
    progress.gunCondition[gun] = 1.0f;
    saveData(progress);
    return paid(price);
}

ShopDeal repairWornEquipment(SavedProgress& progress) {
    const int equip = progress.wornEquipment;
    // Nothing is worn, so there is no piece to price or repair.
    if (equip < 0)
        return {};
    const int price = equipRepairPrice(progress, equip);
    if (!canAfford(progress, price))
        return refused();
    const SaveScope scope;
    takeMoney(progress, price);
    progress.equipmentCondition[equip] = 1.0f;
    saveData(progress);
    return paid(price);
}

ShopDeal buyAmmoPack(SavedProgress& progress) {
    const int gun = progress.carriedGun;
    const int price = g_GunTable[gun][GUN_AMMO_PRICE];
    // The free pack never reaches takeMoney, so this branch has to save the rounds itself.
    if (starterPackIsFree(progress, price)) {
        progress.bullets[gun] += kRoundsPerPack;
        saveData(progress);
        return paid(0);
    }
    if (!canAfford(progress, price))
        return refused();
    // The money operation saves the rounds with the payment.
    progress.bullets[gun] += kRoundsPerPack;
    takeMoney(progress, price);
    return paid(price);
}

ShopDeal buyMedKit(SavedProgress& progress) {
    if (!canAfford(progress, kMedKitPrice))
        return refused();
    // Added before the payment, as with the rounds above, so that both are saved together.
    progress.medkits += 1;
    takeMoney(progress, kMedKitPrice);
    return paid(kMedKitPrice);
}
