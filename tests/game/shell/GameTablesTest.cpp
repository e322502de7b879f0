/*
 * Pins chosen cells of the level, enemy, weapon and equipment tables to their expected numbers and
 * checks rules that must hold across whole tables. The tests only read the tables, so they need no
 * fixture and no fixed order.
 */
#include "game/shell/GameTables.h"

#include <gtest/gtest.h>

namespace {

TEST(GameTables, EnemiesPerLevelFollowTheStarsEarned) {
    // Cells 0 and 1 of a star row are checked: {1, 3, 25, 5} expects 25 and 5 at level 1 with
    // three stars.
    const struct {
        int level, stars, total, hitPoints;
    } cases[] = {{1, 0, 5, 4}, {1, 3, 25, 5}, {0, 0, 2, 2}, {15, 2, 145, 36}, {16, 3, 900000, 15}};
    for (const auto& c : cases) {
        EXPECT_EQ(g_LevelNpcTable[c.level][c.stars][0], c.total) << c.level << "/" << c.stars;
        EXPECT_EQ(g_LevelNpcTable[c.level][c.stars][1], c.hitPoints) << c.level << "/" << c.stars;
    }
    // Star index 5 must repeat index 4 on each level, in both cells.
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_EQ(g_LevelNpcTable[level][5][0], g_LevelNpcTable[level][4][0]) << level;
        EXPECT_EQ(g_LevelNpcTable[level][5][1], g_LevelNpcTable[level][4][1]) << level;
    }
}

TEST(GameTables, LevelSettings) {
    EXPECT_EQ(g_LevelTable[0][LEVEL_DAMAGE_PERCENT], 0);
    EXPECT_EQ(g_LevelTable[0][LEVEL_MAP], 8);
    EXPECT_EQ(g_LevelTable[7][LEVEL_MAP], 15);
    EXPECT_EQ(g_LevelTable[13][LEVEL_MUSIC], 0);
    EXPECT_EQ(g_LevelTable[kEndlessLevel][LEVEL_DAMAGE_PERCENT], 5);
    for (const auto& row : g_LevelTable)
        EXPECT_EQ(row[LEVEL_UNUSED], 0);
}

TEST(GameTables, WeaponAndEquipmentPrices) {
    EXPECT_EQ(g_GunTable[0][GUN_PRICE], 0);
    EXPECT_EQ(g_GunTable[4][GUN_PRICE], 15000);
    EXPECT_EQ(g_GunTable[9][GUN_PRICE], 400000);
    EXPECT_EQ(g_GunTable[3][GUN_STARS_FREE], 15);
    EXPECT_EQ(g_GunTable[9][GUN_HEAD_DAMAGE], 34);
    // The cast cuts fractions off, so 32500 is what a repair cost of 65000 gives at a factor of
    // one half.
    EXPECT_EQ(static_cast<int>((1.0 - 0.5) * g_GunTable[3][GUN_REPAIR_COST]), 32500);
    EXPECT_EQ(g_EquipTable[3][EQUIP_PRICE], 10000);
    EXPECT_EQ(g_EquipTable[0][EQUIP_WEAR_PERMILLE], 12);
    EXPECT_EQ(g_EquipTable[2][EQUIP_PASS_PERCENT], 30);
}

// A player must never pay more to mend a thing than to buy it new.
TEST(GameTables, AFullRepairNeverCostsMoreThanBuying) {
    // Weapon 0 has a price of 0, so its repair cost may not exceed 0 either.
    for (int gun = 0; gun < kGunCount; ++gun)
        EXPECT_LE(g_GunTable[gun][GUN_REPAIR_COST], g_GunTable[gun][GUN_PRICE]) << "weapon " << gun;
    for (int piece = 0; piece < kEquipCount; ++piece)
        EXPECT_LE(g_EquipTable[piece][EQUIP_REPAIR_COST], g_EquipTable[piece][EQUIP_PRICE])
            << "equipment " << piece;
    // Half of the 15000 that weapon 4 costs.
    EXPECT_EQ(g_GunTable[4][GUN_REPAIR_COST], 7500);
}

} // namespace
