/*
 * Decides whether the carried weapon can be used in a mission, by rounds and condition or by the
 * money to restore them, and otherwise falls back to the starter rifle and saves.
 */
#include "game/shell/StarterRifle.h"

#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/Wear.h"

namespace {

bool canFire(SavedProgress& progress, int gun) {
    const bool hasRounds = progress.bullets[gun] > 0 || canAfford(progress, missionPackPrice(gun));
    const bool works = progress.gunCondition[gun] > 0 || canAfford(progress, gunRepairPrice(progress, gun));
    return hasRounds && works;
}

} // namespace

int missionPackPrice(int gun) {
    if (gun < 0 || gun >= kGunCount)
        return 0;
    // A table price of 5 gives 7.5, cut to 7.
    return static_cast<int>(1.5 * g_GunTable[gun][GUN_AMMO_PRICE]);
}

bool starterPackIsFree(SavedProgress& progress, int packPrice) {
    return progress.carriedGun == kStarterRifle && progress.bullets[kStarterRifle] <= 0 &&
           !canAfford(progress, packPrice);
}

bool carryStarterRifleWhenStuck(SavedProgress& progress) {
    // The range tests come first because canFire indexes the progress arrays with this value.
    if (progress.carriedGun < 0 || progress.carriedGun >= kGunCount || canFire(progress, progress.carriedGun))
        return false;
    if (progress.carriedGun != kStarterRifle) {
        if (progress.gunOwnership[progress.carriedGun] == OWN_CARRIED)
            progress.gunOwnership[progress.carriedGun] = OWN_HAVE;
        progress.carriedGun = kStarterRifle;
        progress.gunOwnership[kStarterRifle] = OWN_CARRIED;
    }
    // Must follow the switch above: starterPackIsFree is true only once the starter rifle is the
    // carried gun.
    if (starterPackIsFree(progress, missionPackPrice(kStarterRifle)))
        progress.bullets[kStarterRifle] += kRoundsPerPack;
    saveData(progress);
    return true;
}
