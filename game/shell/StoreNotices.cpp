/*
 * Opens at most one dialog per call, and only on the running scene while no other dialog exists.
 * The take functions use up their message, so every condition for showing it is tested before the
 * call; taken earlier, the message would be lost.
 */
#include "game/shell/StoreNotices.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/shell/CToastLayer.h"
#include "game/shell/Navigation.h"
#include "game/shell/Progress.h"
#include "game/shell/RunState.h"

#include <string>

namespace {

constexpr const char* kSaveFailedText = "进度未能保存，下次保存时会再试";
constexpr const char* kMovedAsideLead = "进度文件无法读取，已原样改名为 ";
constexpr const char* kMovedAsideTail = " ，游戏从头开始";
// A confirmation box whose confirm button only closes it.
constexpr int kInformationBox = 50;

bool menuIsOnShow(const eng::Scene* host) {
    const Navigation* nav = navigation();
    return nav && nav->menuSettledOn(host);
}

} // namespace

void tellStoreTrouble(eng::Scene* host) {
    if (!host || host != eng::Director::instance().runningScene() || g_creatTostData == 1)
        return;
    if (takeSaveFailureToTell()) {
        creatToast(host, kSaveFailedText, CToastLayer::kNotice);
        return;
    }
    // The moved-aside name stays untaken until the menu has settled, and a later beat asks again.
    if (!menuIsOnShow(host))
        return;
    if (const std::string name = takeMovedAsideToTell(); !name.empty())
        creatToast(host, kMovedAsideLead + name + kMovedAsideTail, kInformationBox);
}
