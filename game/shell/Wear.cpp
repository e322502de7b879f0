/*
 * Lowers the condition of guns and armour in the saved progress and prices their repair from the
 * game tables. Conditions run from 1 for new down to 0 for broken, and the repair price grows with
 * what is missing. Only the armour's renewal takes money and saves; plain wear just changes the
 * progress in memory.
 */
#include "game/shell/Wear.h"

#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"

int gunRepairPrice(const SavedProgress& progress, int gun) {
    // A condition of 0.75 and a repair cost of 1000 give 250.
    return static_cast<int>((1.0 - progress.gunCondition[gun]) * g_GunTable[gun][GUN_REPAIR_COST]);
}

int equipRepairPrice(const SavedProgress& progress, int equip) {
    return static_cast<int>((1.0 - progress.equipmentCondition[equip]) *
                            g_EquipTable[equip][EQUIP_REPAIR_COST]);
}

bool wearGunByShot(SavedProgress& progress, int gun) {
    float& condition = progress.gunCondition[gun];
    condition -= kWearPerShot;
    if (condition > 0)
        return true;
    condition = 0;
    return false;
}

ArmourHit takeArmourHit(SavedProgress& progress, float damage) {
    const int equip = progress.wornEquipment;
    if (equip < 0)
        return {damage, false};
    float& condition = progress.equipmentCondition[equip];
    if (condition > 0) {
        condition -= static_cast<float>(g_EquipTable[equip][EQUIP_WEAR_PERMILLE]) / 1000.0f;
        if (condition <= 0)
            condition = 0;
        // The hit that breaks the armour is still softened: at 40 percent, damage 0.2 costs 0.08.
        return {damage * static_cast<float>(g_EquipTable[equip][EQUIP_PASS_PERCENT]) / 100.0f, false};
    }
    const int repair = g_EquipTable[equip][EQUIP_REPAIR_COST];
    if (!canAfford(progress, repair))
        return {damage, false};
    const SaveScope scope;
    takeMoney(progress, repair);
    condition = 1.0f;
    saveData(progress);
    return {0, true, repair};
}
