// The player's progress and saved settings: everything that survives a restart. Each field is
// saved under its own key of the engine's key-value store (Progress.cpp's table names them).
// Whoever changes a field that must survive calls saveData().
#pragma once

#include <cstdint>

inline constexpr int kLevelSlots = 17;
inline constexpr int kGunSlots = 10;
inline constexpr int kEquipSlots = 4;
inline constexpr int kDailyTasks = 8;
inline constexpr int kLotterySlots = 10;
inline constexpr int kDayRingSize = 48; // positions of visitedDays in use
inline constexpr int kDayRingSlots = 50;

// The highest weight a lottery prize can hold: the whole wheel. The ten weights together then
// stay far from the limits of int.
inline constexpr int kPrizeWeightLimit = 1000;

// Plain data, so that the save table can name every field by its place in the object.
struct SavedProgress {
    int medalHeadShots = 0;  // lifetime head shots, for the medals
    int medalKills = 0;      // lifetime kills, for the medals
    int money = 0;           // change only through addMoney / takeMoney (see Money.h)
    int medal = 0;           // highest medal earned, 0 to 5
    int medkits = 0;         // medkits owned
    int wornEquipment = -1;  // equipment worn, 0 to 3; -1 = none
    int carriedGun = 0;      // weapon carried, 0 to 9
    int kills = 0;           // lifetime kills (statistics screen)
    int headShots = 0;       // lifetime head shots (statistics screen)
    int shotsFired = 0;      // lifetime shots fired (statistics screen)
    int lotteryDraws = 1;    // lottery draws left; 3 at every new day
    int missionsEntered = 0; // missions entered
    int dayRingNext = 0;     // next write position in visitedDays, 0 to 47
    int shieldHintShown = 0; // 1 once the shield hint has been shown
    int augMoney = 0;
    int lotteryCount = 0;
    int endlessBestScore = 0; // best score of the endless mission
    int reserved = 0;         // always saved as 0
    int lotteryWeights[kLotterySlots] = {400, 300, 200, 60, 40};
    int loginMonth = 0;       // month of the last login-reward visit
    int loginDay = 0;         // day of the month of that visit
    int loginStreakDays = 0;  // consecutive-login days, 1 to 7
    int loginRewardTaken = 0; // 1 once today's login reward is collected
    int loginYear = 0;        // year of the last login-reward visit; 0 = not known (an older store)
    int introSeen = 0;        // 1 once the story intro has been shown; a touch skips it from then on
    int aimMode = 1;          // aiming: 0 = tilt the phone, 1 = slide on the touch area
    unsigned char musicMuted = 0;
    unsigned char soundMuted = 0;

    int levelLocked[kLevelSlots] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}; // non-zero = locked
    int levelStars[kLevelSlots] = {};                                  // stars per mission, 0 to 3
    int gunOwnership[kGunSlots] = {2};                                 // OwnState per weapon
    float gunCondition[kGunSlots] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};    // 1.0 new to 0.0 broken
    int equipmentOwnership[kEquipSlots] = {};                          // OwnState per equipment piece
    float equipmentCondition[kEquipSlots] = {1, 1, 1, 1};              // equipment condition
    int bullets[kGunSlots] = {20, 20, 20, 20, 20, 20, 20, 20, 20, 20}; // rounds per weapon
    int dailyTasks[kDailyTasks][2] = {}; // per task: [0] progress today, [1] 0 open, 1 reached, 2 taken
    int lastNewDay[3] = {};              // year, month, day of the last new day
    int visitedDays[kDayRingSlots] = {}; // ring of visited day codes

    // Not saved: the masked copy of `money` that Money.h checks the balance against.
    uint32_t moneySeal = 0x6A09E667u;
};

// The total of the stars earned over all missions.
int starTotal(const SavedProgress& progress);
