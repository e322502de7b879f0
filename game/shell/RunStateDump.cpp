/*
 * Copies the run's settings and a few progress values into one JSON object under fixed keys,
 * changing neither source.
 */
#include "game/shell/RunStateDump.h"

#include "game/shell/RunSettings.h"
#include "game/shell/SavedProgress.h"

eng::Json runtimeStateEntries(const SavedProgress& progress, const RunSettings& settings) {
    eng::Json json = eng::Json::object();
    json["GameLevel_Index"] = settings.level;
    // Not a stored value: the stars are added up from levelStars at each dump.
    json["g_SaveStarSum"] = starTotal(progress);
    json["g_OperMode"] = progress.aimMode;
    // The cast writes the unsigned char flag as an int, like the numbers around it.
    json["MOUNT_MUSIC"] = static_cast<int>(progress.musicMuted);
    json["MOUNT_SOUND"] = static_cast<int>(progress.soundMuted);
    json["enterHelp"] = settings.helpBeforeFirstMission;
    json["g_LevelShopMlong"] = settings.shopScroll;
    json["g_LevelShopCanvas"] = settings.shopOpener;
    json["g_onlyGodTx"] = settings.noMoneyShowing;
    json["Full_DeadNpc"] = settings.endlessKills;
    json["Full_Score"] = settings.endlessScore;
    json["g_creatTostData"] = static_cast<int>(settings.dialogOpen);
    json["g_nTostID"] = settings.dialogId;
    json["g_sTostStr"] = settings.dialogText;
    return json;
}
