#include "game/rewards/RewardNotice.h"

#include "game/shell/Dialog.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/GameIds.h"
#include "game/shell/Global.h"
#include "game/shell/TextConvert.h"

void openRewardNotice(const std::string& text) {
    if (FrontEndScene* host = g_global()->m_pOutScene)
        showDialog(host, text, DialogId::kNotice);
}

void openRewardNotice(const std::string& text, int amount) {
    openRewardNotice(text + toText(amount));
}
