// Run-time globals that carry state between screens within one run and are never saved. The
// player's settings (aiming mode, mutes) are saved with the progress (SavedProgress.h).
#pragma once

#include <string>

extern int GameLevel_Index;   // the mission chosen on the map, 0 to 16
extern int enterHelp;         // 1 while the help pages were opened on the way into the first mission
extern int g_LevelShopMlong;  // scroll position of the weapon shop
extern int g_LevelShopCanvas; // who opened a buy confirmation: 0 = a shop, 1 = the gear check
extern int g_onlyGodTx;       // 1 while the not-enough-money effect is playing
extern int Full_DeadNpc;      // kills of the endless mission in progress
extern int Full_Score;        // score of the endless mission in progress

// The confirmation dialog's globals.
extern unsigned char g_creatTostData; // 1 while a dialog exists
extern std::string g_sTostStr;        // text of the dialog being opened
extern int g_nTostID;                 // id of the dialog being opened

// Puts every run-time global back to its value at program start.
void resetRunState();
