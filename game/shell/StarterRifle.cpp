#include "game/shell/StarterRifle.h"

#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"

namespace {

bool canFire(int gun) {
    const bool hasRounds = gun_zd[gun] > 0 || g_getAnyMoney(missionPackPrice(gun));
    const int repair = static_cast<int>((1.0 - gun_mosunData[gun]) * g_GunTable[gun][GUN_REPAIR_COST]);
    const bool works = gun_mosunData[gun] > 0 || g_getAnyMoney(repair);
    return hasRounds && works;
}

} // namespace

int missionPackPrice(int gun) {
    if (gun < 0 || gun >= kGunCount)
        return 0;
    return static_cast<int>(1.5 * g_GunTable[gun][GUN_AMMO_PRICE]);
}

bool starterPackIsFree(int packPrice) {
    return GameGun_Index == kStarterRifle && gun_zd[kStarterRifle] <= 0 && !g_getAnyMoney(packPrice);
}

bool carryStarterRifleWhenStuck() {
    if (GameGun_Index < 0 || GameGun_Index >= kGunCount || canFire(GameGun_Index))
        return false;
    if (GameGun_Index != kStarterRifle) {
        if (gun_openData[GameGun_Index] == OWN_CARRIED)
            gun_openData[GameGun_Index] = OWN_HAVE;
        GameGun_Index = kStarterRifle;
        gun_openData[kStarterRifle] = OWN_CARRIED;
    }
    if (starterPackIsFree(missionPackPrice(kStarterRifle)))
        gun_zd[kStarterRifle] += kRoundsPerPack;
    saveData();
    return true;
}
