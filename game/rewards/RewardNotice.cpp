#include "game/rewards/RewardNotice.h"

#include "game/shell/CToastLayer.h"
#include "game/shell/GameIds.h"
#include "game/shell/Global.h"
#include "game/shell/OutScene.h"
#include "game/shell/TextConvert.h"

void openRewardNotice(const std::string& text) {
    if (OutScene* host = g_global()->m_pOutScene)
        creatToast(host, text, DialogId::kNotice);
}

void openRewardNotice(const std::string& text, int amount) {
    openRewardNotice(text + ConvertToString(amount));
}
