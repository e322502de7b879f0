// The game's balance: weapons, protective equipment, enemies per mission and mission settings.
// Constant and shared by every screen, so the shops, the hub and the battle all see one set of
// values. Read by indexing only.
#pragma once

// Columns of g_GunTable.
enum GunColumn : int {
    GUN_PRICE = 0,       // money to buy; 0 = opens for free at GUN_STARS_FREE total stars
    GUN_AMMO_PRICE = 1,  // one pack of 20 rounds at the hub; 1.5 times this in a mission
    GUN_BODY_DAMAGE = 2, // enemy hit points taken by a body hit
    GUN_REPAIR_COST = 3, // a repair costs (1 - condition) x this, truncated; never above GUN_PRICE
    GUN_TILT = 4,        // minus 22, the accelerometer factor of tilt aiming
    GUN_BREATH = 5,      // divided by 90, breath spent per frame while held
    GUN_STARS_FREE = 6,  // total stars that open a weapon of price 0
    GUN_TIER = 7,        // 0 to 2: cross-hair pictures and firing sound
    GUN_HEAD_DAMAGE = 8, // enemy hit points taken by a head hit
};

inline constexpr int kGunCount = 10;

inline constexpr int g_GunTable[kGunCount][9] = {
    {0, 1000, 2, 0, 70, 50, 0, 0, 8},
    {20000, 1200, 4, 10000, 70, 45, 0, 0, 14},
    {100000, 1200, 6, 50000, 70, 40, 0, 0, 14},
    {130000, 1400, 8, 65000, 70, 35, 15, 1, 16},
    {15000, 1400, 10, 7500, 70, 30, 0, 1, 20},
    {180000, 1600, 12, 90000, 70, 25, 0, 1, 20},
    {200000, 1600, 14, 100000, 60, 20, 0, 1, 26},
    {250000, 1800, 16, 125000, 60, 15, 30, 2, 28},
    {300000, 1800, 18, 150000, 50, 10, 0, 2, 26},
    {400000, 2000, 20, 200000, 50, 5, 0, 2, 34},
};

// Columns of g_EquipTable.
enum EquipColumn : int {
    EQUIP_PRICE = 0,        // money to buy
    EQUIP_REPAIR_COST = 1,  // full repair, and the automatic replacement price when worn out
    EQUIP_PASS_PERCENT = 2, // share of an enemy hit's damage that still reaches the player
    EQUIP_WEAR_PERMILLE = 3 // thousandths of condition one enemy hit takes
};

inline constexpr int kEquipCount = 4;

inline constexpr int g_EquipTable[kEquipCount][4] = {
    {3000, 3000, 70, 12},
    {5000, 5000, 50, 9},
    {7000, 7000, 30, 6},
    {10000, 10000, 10, 3},
};

// Levels 0 to 15 are the campaign, 16 the endless mission.
inline constexpr int kLevelCount = 17;
inline constexpr int kEndlessLevel = 16;
// The weapon whose purchase opens the endless mission.
inline constexpr int kEndlessGun = 9;

// Per level and per stars already earned on it: {enemy total, enemy hit points}. A level earns
// at most three stars, so rows 4 and 5 are never selected by a valid save.
inline constexpr int kLevelNpcRows = 6;

inline constexpr int g_LevelNpcTable[kLevelCount][kLevelNpcRows][2] = {
    {{2, 2}, {5, 2}, {10, 2}, {15, 4}, {20, 5}, {20, 5}},
    {{5, 4}, {10, 6}, {15, 8}, {25, 5}, {30, 6}, {30, 6}},
    {{10, 6}, {15, 8}, {20, 10}, {30, 6}, {35, 7}, {35, 7}},
    {{15, 8}, {20, 10}, {25, 12}, {35, 7}, {40, 8}, {40, 8}},
    {{20, 10}, {25, 12}, {30, 14}, {40, 8}, {45, 9}, {45, 9}},
    {{25, 12}, {30, 14}, {35, 16}, {45, 9}, {50, 10}, {50, 10}},
    {{30, 14}, {35, 16}, {40, 18}, {50, 10}, {55, 11}, {55, 11}},
    {{35, 16}, {40, 18}, {45, 20}, {55, 11}, {60, 12}, {60, 12}},
    {{45, 18}, {55, 20}, {65, 22}, {80, 12}, {90, 13}, {90, 13}},
    {{55, 20}, {65, 22}, {75, 24}, {90, 13}, {100, 14}, {100, 14}},
    {{65, 22}, {75, 24}, {85, 26}, {100, 14}, {110, 15}, {110, 15}},
    {{75, 24}, {85, 26}, {95, 28}, {110, 15}, {120, 16}, {120, 16}},
    {{95, 26}, {105, 28}, {115, 30}, {160, 16}, {180, 17}, {180, 17}},
    {{105, 28}, {115, 30}, {125, 32}, {180, 17}, {200, 18}, {200, 18}},
    {{115, 30}, {125, 32}, {135, 34}, {200, 18}, {220, 19}, {220, 19}},
    {{125, 32}, {135, 34}, {145, 36}, {220, 19}, {240, 20}, {240, 20}},
    // The endless mission never runs out of soldiers; its hit points come from the battle.
    {{900000, 15}, {900000, 15}, {900000, 15}, {900000, 15}, {900000, 15}, {900000, 15}},
};

// Columns of g_LevelTable. Column 2 is always 0 and read by nobody.
enum LevelColumn : int {
    LEVEL_MUSIC = 0, // the track handed to playMusic
    LEVEL_MAP = 1,   // background picture and spawn points
    LEVEL_UNUSED = 2,
    LEVEL_DAMAGE_PERCENT = 3 // share of the player's full health one enemy hit takes
};

inline constexpr int g_LevelTable[kLevelCount][4] = {
    {1, 8, 0, 0},  {0, 9, 0, 5},   {1, 6, 0, 5},   {1, 2, 0, 5},   {1, 0, 0, 10},  {0, 4, 0, 10},
    {1, 5, 0, 10}, {1, 15, 0, 10}, {1, 14, 0, 15}, {0, 13, 0, 15}, {1, 11, 0, 15}, {1, 1, 0, 15},
    {1, 7, 0, 20}, {0, 12, 0, 20}, {1, 3, 0, 20},  {1, 10, 0, 20}, {1, 8, 0, 5},
};

// States of gunOwnership and equipmentOwnership.
enum OwnState : int {
    OWN_NONE = 0,    // not owned
    OWN_HAVE = 1,    // owned
    OWN_CARRIED = 2, // owned and carried (weapon) or worn (equipment)
};

// Daily tasks, per task entry of dailyTasks: {reward in money, goal}. Only entries 3 to 7 are tasks
// the player sees; nothing advances entries 0 to 2, so they have neither reward nor goal.
enum EveryColumn : int {
    TASK_REWARD = 0,
    TASK_GOAL = 1,
};

inline constexpr int kFirstDailyTask = 3;
inline constexpr int kLastDailyTask = 7;

inline constexpr int g_dailyTaskTable[8][2] = {
    {0, 0},      // not a task
    {0, 0},      // not a task
    {0, 0},      // not a task
    {3000, 5},   // missions completed
    {3000, 100}, // head shots
    {3000, 300}, // enemies killed
    {2000, 3},   // med kits used in missions
    {5000, 50},  // hostages freed
};

// The login streak's base reward of streak day 1 to 7; the player collects twice this.
inline constexpr int kLoginStreakDays = 7;
inline constexpr int g_loginStreakRewards[kLoginStreakDays] = {3000, 5000, 10000, 20000, 30000, 40000, 50000};
