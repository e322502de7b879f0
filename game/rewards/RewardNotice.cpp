/*
 * Passes a reward screen's message to the dialog on the host found from `from`; without a host
 * nothing opens. The overload with an amount adds no space, so `text` must end with one if wanted.
 */
#include "game/rewards/RewardNotice.h"

#include "game/shell/Dialog.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameIds.h"
#include "game/shell/TextConvert.h"

void openRewardNotice(eng::Node* from, SavedProgress& progress, RunSettings& settings,
                      const std::string& text) {
    if (FrontEndScene* host = hostOf(from))
        showDialog(host, progress, settings, text, DialogId::kNotice);
}

void openRewardNotice(eng::Node* from, SavedProgress& progress, RunSettings& settings,
                      const std::string& text, int amount) {
    openRewardNotice(from, progress, settings, text + toText(amount));
}
