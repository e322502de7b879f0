/*
 * The med kit and the three purchases test their condition first and return before touching
 * anything, so a refusal leaves mission and progress as they were. The purchases hand over the
 * goods before takeMoney, so the save made with the payment already includes what was bought.
 */
#include "game/battle/PlayerRules.h"

#include "game/battle/Mission.h"
#include "game/shell/Feats.h"
#include "game/shell/Money.h"
#include "game/shell/SavedProgress.h"
#include "game/shell/StarterRifle.h"

bool useMedKit(Mission& mission, SavedProgress& progress) {
    if (progress.medkits <= 0 || mission.health >= 1.0f)
        return false;
    countDailyTask(progress, DailyTask::MedKits);
    mission.health = 1.0f;
    --progress.medkits;
    return true;
}

AmmoPurchase buyMissionAmmoPack(SavedProgress& progress) {
    const int price = missionPackPrice(progress.carriedGun);
    if (!canAfford(progress, price))
        return {};
    progress.bullets[progress.carriedGun] += kMissionAmmoPack;
    takeMoney(progress, price);
    return {true, price};
}

bool regainHealthBehindShield(Mission& mission) {
    // From 0.80 one step gives 0.95 and true; the next overshoots, is cut back to exactly 1.0 and
    // gives false.
    mission.health += kShieldRegenStep;
    if (mission.health < 1.0f)
        return true;
    mission.health = 1.0f;
    return false;
}

Revival buyRevive(Mission& mission, SavedProgress& progress) {
    if (!canAfford(progress, kRevivePrice))
        return {};
    mission.health = 1.0f;
    mission.clock += kReviveSeconds;
    takeMoney(progress, kRevivePrice);
    return {true, kRevivePrice};
}

int offeredGunPrice() {
    // Multiplying before dividing keeps the fraction in whole numbers: 999 gives 3996 / 5 = 799,
    // the remainder dropped.
    return g_GunTable[kOfferedGun][GUN_PRICE] * 4 / 5;
}

bool buyOfferedGun(SavedProgress& progress) {
    const int price = offeredGunPrice();
    if (!canAfford(progress, price))
        return false;
    progress.gunOwnership[kOfferedGun] = OWN_CARRIED;
    progress.carriedGun = kOfferedGun;
    progress.levelLocked[kEndlessLevel] = 0;
    progress.gunCondition[kOfferedGun] = 1.0f;
    takeMoney(progress, price);
    return true;
}
