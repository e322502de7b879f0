#include "game/shell/StarterRifle.h"

#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"

namespace {

bool canFire(int gun) {
    const bool hasRounds =
        savedProgress().bullets[gun] > 0 || g_getAnyMoney(savedProgress(), missionPackPrice(gun));
    const int repair =
        static_cast<int>((1.0 - savedProgress().gunCondition[gun]) * g_GunTable[gun][GUN_REPAIR_COST]);
    const bool works = savedProgress().gunCondition[gun] > 0 || g_getAnyMoney(savedProgress(), repair);
    return hasRounds && works;
}

} // namespace

int missionPackPrice(int gun) {
    if (gun < 0 || gun >= kGunCount)
        return 0;
    return static_cast<int>(1.5 * g_GunTable[gun][GUN_AMMO_PRICE]);
}

bool starterPackIsFree(int packPrice) {
    return savedProgress().carriedGun == kStarterRifle && savedProgress().bullets[kStarterRifle] <= 0 &&
           !g_getAnyMoney(savedProgress(), packPrice);
}

bool carryStarterRifleWhenStuck() {
    if (savedProgress().carriedGun < 0 || savedProgress().carriedGun >= kGunCount ||
        canFire(savedProgress().carriedGun))
        return false;
    if (savedProgress().carriedGun != kStarterRifle) {
        if (savedProgress().gunOwnership[savedProgress().carriedGun] == OWN_CARRIED)
            savedProgress().gunOwnership[savedProgress().carriedGun] = OWN_HAVE;
        savedProgress().carriedGun = kStarterRifle;
        savedProgress().gunOwnership[kStarterRifle] = OWN_CARRIED;
    }
    if (starterPackIsFree(missionPackPrice(kStarterRifle)))
        savedProgress().bullets[kStarterRifle] += kRoundsPerPack;
    saveData(savedProgress());
    return true;
}
