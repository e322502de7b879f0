#include "game/rewards/RewardNotice.h"

#include "game/shell/Dialog.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/GameIds.h"
#include "game/shell/Global.h"
#include "game/shell/TextConvert.h"

void openRewardNotice(SavedProgress& progress, RunSettings& settings, const std::string& text) {
    if (FrontEndScene* host = g_global()->m_pOutScene)
        showDialog(host, progress, settings, text, DialogId::kNotice);
}

void openRewardNotice(SavedProgress& progress, RunSettings& settings, const std::string& text, int amount) {
    openRewardNotice(progress, settings, text + toText(amount));
}
