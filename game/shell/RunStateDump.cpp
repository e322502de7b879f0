#include "game/shell/RunStateDump.h"

#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/RunState.h"

eng::Json runtimeStateEntries() {
    eng::Json json = eng::Json::object();
    json["GameLevel_Index"] = runSettings().level;
    json["g_SaveStarSum"] = starTotal(savedProgress());
    json["g_OperMode"] = savedProgress().aimMode;
    json["MOUNT_MUSIC"] = static_cast<int>(savedProgress().musicMuted);
    json["MOUNT_SOUND"] = static_cast<int>(savedProgress().soundMuted);
    json["enterHelp"] = runSettings().helpBeforeFirstMission;
    json["g_LevelShopMlong"] = runSettings().shopScroll;
    json["g_LevelShopCanvas"] = runSettings().shopOpener;
    json["g_onlyGodTx"] = runSettings().noMoneyShowing;
    json["Full_DeadNpc"] = runSettings().endlessKills;
    json["Full_Score"] = runSettings().endlessScore;
    json["g_creatTostData"] = static_cast<int>(runSettings().dialogOpen);
    json["g_nTostID"] = runSettings().dialogId;
    json["g_sTostStr"] = runSettings().dialogText;
    return json;
}
