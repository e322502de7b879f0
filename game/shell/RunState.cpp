/*
 * Defines the globals that live for one run, and handles them as a group in two places: one
 * function restores the start values, the other copies the current values into JSON. A variable
 * added here needs a line in both, or it carries over a restart within the process or is missing
 * from the dump.
 */
#include "game/shell/RunState.h"

int GameLevel_Index;
int g_SaveStarSum;
int g_OperMode = 1;
unsigned char MOUNT_MUSIC;
unsigned char MOUNT_SOUND;
int enterHelp;
int g_LevelShopMlong;
int g_LevelShopCanvas;
int g_onlyGodTx;
int Full_DeadNpc;
int Full_Score;

unsigned char g_creatTostData;
std::string g_sTostStr;
int g_nTostID;

void resetRunState() {
    GameLevel_Index = 0;
    g_SaveStarSum = 0;
    // The one start value that is not zero or empty; it must match the initializer above.
    g_OperMode = 1;
    MOUNT_MUSIC = 0;
    MOUNT_SOUND = 0;
    enterHelp = 0;
    g_LevelShopMlong = 0;
    g_LevelShopCanvas = 0;
    g_onlyGodTx = 0;
    Full_DeadNpc = 0;
    Full_Score = 0;
    g_creatTostData = 0;
    g_sTostStr.clear();
    g_nTostID = 0;
}

eng::Json runtimeStateEntries() {
    eng::Json json = eng::Json::object();
    json["GameLevel_Index"] = GameLevel_Index;
    json["g_SaveStarSum"] = g_SaveStarSum;
    json["g_OperMode"] = g_OperMode;
    // The cast hands the JSON value a plain int instead of a character type.
    json["MOUNT_MUSIC"] = static_cast<int>(MOUNT_MUSIC);
    json["MOUNT_SOUND"] = static_cast<int>(MOUNT_SOUND);
    json["enterHelp"] = enterHelp;
    json["g_LevelShopMlong"] = g_LevelShopMlong;
    json["g_LevelShopCanvas"] = g_LevelShopCanvas;
    json["g_onlyGodTx"] = g_onlyGodTx;
    json["Full_DeadNpc"] = Full_DeadNpc;
    json["Full_Score"] = Full_Score;
    json["g_creatTostData"] = static_cast<int>(g_creatTostData);
    json["g_nTostID"] = g_nTostID;
    json["g_sTostStr"] = g_sTostStr;
    return json;
}
