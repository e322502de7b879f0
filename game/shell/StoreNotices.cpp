/*
 * Checks the store for trouble on each call and puts at most one dialog on the host. The take
 * helpers mark a trouble as told in the process-wide ledger in the same step that reports it, so
 * the conditions for showing a dialog are tested before anything is taken. Failed saves come first
 * and need no menu; the moved-aside file and the lasting copy wait for the settled main menu.
 */
#include "game/shell/StoreNotices.h"

#include "engine/core/Director.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "game/shell/Dialog.h"
#include "game/shell/GameIds.h"
#include "game/shell/Navigation.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/StoreLedger.h"

#include <cstdint>
#include <string>

namespace {

using LastingCopy = eng::KeyValueStore::LastingCopy;

constexpr const char* kSaveFailedText = "进度未能保存，下次保存时会再试";
constexpr const char* kMovedAsideLead = "进度文件无法读取，已原样改名为 ";
constexpr const char* kMovedAsideTail = " ，游戏从头开始";
constexpr const char* kNotReadText =
    "浏览器中保存的进度暂时无法读取。本次游戏的进度不会保存，以免覆盖原有进度，请稍后刷新页面";
constexpr const char* kHeldElsewhereText =
    "游戏已在另一个窗口中打开，这里的进度不会保存。关闭那个窗口后刷新本页即可";
// A confirmation box whose confirm button only closes it.

bool menuIsOnShow(const eng::Scene* host) {
    const Navigation* nav = navigation();
    return nav && nav->menuSettledOn(host);
}

// A copy to lasting storage that failed is the player's failed save, told as one.
bool takeCopyFailureToTell() {
    // The failure count is compared with the count last told, so each new failure is told again
    // while the problem lasts. With 3 told and 3 counted nothing is due; a fourth makes it due.
    const eng::KeyValueStore& store = eng::KeyValueStore::instance();
    if (store.copyProblem().empty() || store.copyFailures() == storeLedger().copyFailuresTold)
        return false;
    storeLedger().copyFailuresTold = store.copyFailures();
    return true;
}

// Empty when nothing is due. The opening's serial is noted, so a reopened store can be told about
// again.
std::string takeLastingCopyTroubleToTell() {
    const eng::KeyValueStore& store = eng::KeyValueStore::instance();
    const LastingCopy state = store.lastingCopy();
    if (state == LastingCopy::Kept || storeLedger().lastingCopyToldFor == store.openSerial())
        return {};
    storeLedger().lastingCopyToldFor = store.openSerial();
    return state == LastingCopy::NotRead ? kNotReadText : kHeldElsewhereText;
}

} // namespace

void tellStoreTrouble(eng::Scene* host, SavedProgress& progress, RunSettings& settings) {
    if (!host || host != eng::Director::instance().runningScene() || settings.dialogOpen == 1)
        return;
    // Both are taken, so that a save that failed twice over is told once.
    const bool saveFailed = takeSaveFailureToTell();
    const bool copyFailed = takeCopyFailureToTell();
    if (saveFailed || copyFailed) {
        showDialog(host, progress, settings, kSaveFailedText, DialogId::kNotice);
        return;
    }
    // This stands before the takes below: a trouble taken without a menu to show it on would count
    // as told.
    if (!menuIsOnShow(host))
        return;
    if (const std::string name = takeMovedAsideToTell(); !name.empty()) {
        showDialog(host, progress, settings, kMovedAsideLead + name + kMovedAsideTail,
                   DialogId::kInformationBox);
        return;
    }
    // Reached only when no moved-aside name was due; otherwise this trouble stays untaken for a
    // later call.
    if (const std::string text = takeLastingCopyTroubleToTell(); !text.empty())
        showDialog(host, progress, settings, text, DialogId::kInformationBox);
}
