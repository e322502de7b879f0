// The player's progress: plain globals that every screen reads and writes, each saved under its
// own key in the engine's key-value store (the key is the variable's name, with the index
// appended for arrays). Whoever changes a value that must survive calls saveData().
#pragma once

#include <string>

// Saved scalars, in the order saveData() writes them (after the "daydayjj" marker).
extern int CJ_baooHead;    // lifetime head shots, for the medals
extern int CJ_deadNpcNum;  // lifetime kills, for the medals
extern int GameMoney;      // change only through g_addMoney / g_subMoney (see Money.h)
extern int CJ_xunzhang;    // highest medal earned, 0 to 5
extern int GameHpNum;      // medkits owned
extern int GameEqul_Index; // equipment worn, 0 to 3; -1 = none
extern int GameGun_Index;  // weapon carried, 0 to 9
extern int dead_npc;       // lifetime kills (statistics screen)
extern int head_npc;       // lifetime head shots (statistics screen)
extern int hit_zd;         // lifetime shots fired (statistics screen)
extern int g_nPrizeSum;    // lottery draws left; 3 at every new day
extern int g_firstHelp;    // missions entered
extern int g_EveryT;       // next write position in g_SaveEverySum, 0 to 47
extern int g_nDunHelp;     // 1 once the shield hint has been shown
extern int g_AugMoney;
extern int g_ChouJiangNum;
extern int Full_ScoreMax;                                    // best score of the endless mission
extern int Zorv_NewStr0307;                                  // reserved: always saved as 0
extern int jl0, jl1, jl2, jl3, jl4, jl5, jl6, jl7, jl8, jl9; // lottery weights
extern int g_SaveMonth;                                      // month of the last login-reward visit
extern int g_SaveDay;                                        // day of the month of that visit
extern int g_SaveLianXuEnterDay;                             // consecutive-login days, 1 to 7
extern int g_SaveLianXuFur;                                  // 1 once today's login reward is collected
// Saved after those, each kept at its program-start value when a store from before it lacks it.
extern int g_SaveYear;  // year of the last login-reward visit; 0 = not known (a store from before it)
extern int g_IntroSeen; // 1 once the story intro has been shown; a touch skips it from then on
// The aiming mode and the two mute switches are saved too (declared in RunState.h).

// Saved arrays, in the order saveData() writes them.
inline constexpr int kLevelSlots = 17;
inline constexpr int kGunSlots = 10;
inline constexpr int kEquipSlots = 4;
inline constexpr int kDailyTasks = 8;
inline constexpr int kDayRingSize = 48; // positions of g_SaveEverySum in use
inline constexpr int kDayRingSlots = 50;

extern int GameLevelSuf[kLevelSlots];    // non-zero = mission locked
extern int g_GameLevelStar[kLevelSlots]; // stars per mission, 0 to 3
extern int gun_openData[kGunSlots];      // OwnState per weapon
extern float gun_mosunData[kGunSlots];   // weapon condition, 1.0 new to 0.0 broken
extern int fly_openData[kEquipSlots];    // OwnState per equipment piece
extern float fay_mosunData[kEquipSlots]; // equipment condition
extern int gun_zd[kGunSlots];            // rounds per weapon
extern int EveryDay[kDailyTasks][2];     // per daily task: [0] progress today, [1] 0 open, 1 reached, 2 taken
extern int GameDay[3];                   // year, month, day of the last new day
extern int g_SaveEverySum[kDayRingSlots]; // ring of visited day codes

// The highest weight a lottery prize can hold: the whole wheel. The ten weights together then
// stay far from the limits of int.
inline constexpr int kPrizeWeightLimit = 1000;

// Hands the store every saved value that changed since the last save (the first save after the
// store was opened hands it all of them), then flushes the store once: one transaction. A
// failed commit is reported (saveFailureToTell); the values stay buffered in the store and the
// next save commits them too.
void saveData();
// Reads every saved key back if the store holds the "daydayjj" marker; otherwise leaves every
// variable as it is. Keys are read by meaning (an INTEGER or a REAL, as the key needs); a
// missing key reads as 0 (one added later keeps its program-start value), a key that holds no number (NULL,
// text) keeps the variable's value. A marker that is not a number means the store is not ours: it is moved
// aside whole and the variables are left as they are. Values that would break the game come back in range.
void readData();
// The launch step of the progress: defaults, readData(), the daily roll-over, saveData().
void GameOpenInit();

// year x 10000 + month x 100 + day - 20000000: the 7th of March 2014 gives 140307.
int dayCodeOf(int year, int month, int day);
// True if `dayCode` is in g_SaveEverySum at a position from 0 up to g_EveryT.
bool getEveryLeat(int dayCode);

// One player action, one commit: while a SaveScope is alive, saveData() (and so every money
// operation) only gathers its writes; when the outermost scope ends they are committed in one
// transaction. A handler that changes money and goods opens one before its first change:
//
//     SaveScope scope;
//     g_subMoney(cost);
//     gun_mosunData[gun] = 1.0f;
//     saveData();
class SaveScope {
public:
    SaveScope();
    ~SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;
};

// Trouble with the store that the player must hear of, each taken once by whoever tells it.
// True after a save failed; a failure is told once until a save succeeds again.
bool takeSaveFailureToTell();
// The file name the unreadable store was moved aside to at this launch, once; empty otherwise.
std::string takeMovedAsideToTell();

// Puts every saved variable back to its value at program start, as if the process had just
// started (headless restarts and tests that run several launches in one process).
void resetProgressGlobals();
