#include "game/shell/RunStateDump.h"

#include "game/shell/Progress.h"
#include "game/shell/RunState.h"

eng::Json runtimeStateEntries() {
    eng::Json json = eng::Json::object();
    json["GameLevel_Index"] = GameLevel_Index;
    json["g_SaveStarSum"] = starTotal(savedProgress());
    json["g_OperMode"] = savedProgress().aimMode;
    json["MOUNT_MUSIC"] = static_cast<int>(savedProgress().musicMuted);
    json["MOUNT_SOUND"] = static_cast<int>(savedProgress().soundMuted);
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
