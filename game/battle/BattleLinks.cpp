#include "game/battle/BattleLinks.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/shell/Global.h"
#include "game/shell/OutScene.h"

#if __has_include("game/battle/TX.h")
#include "game/battle/TX.h"
#define BATTLE_HAVE_TX 1
#endif
#if __has_include("game/shell/Toast.h")
#include "game/shell/Toast.h"
#define BATTLE_HAVE_TOAST 1
#elif __has_include("game/shell/CToastLayer.h")
#include "game/shell/CToastLayer.h"
#define BATTLE_HAVE_TOAST 1
#endif
#if __has_include("game/frontend/CMapLayer.h")
#include "game/frontend/CMapLayer.h"
#define BATTLE_HAVE_MAP 1
#endif
#if __has_include("game/frontend/LevelLayer.h")
#include "game/frontend/LevelLayer.h"
#define BATTLE_HAVE_HUB 1
#endif

eng::Node* makeTx([[maybe_unused]] int id, [[maybe_unused]] eng::Vec2 at, [[maybe_unused]] float value) {
#ifdef BATTLE_HAVE_TX
    return TX::creatTx(id, at, value);
#else
    return nullptr;
#endif
}

void openToast([[maybe_unused]] eng::Scene* scene, [[maybe_unused]] const std::string& text,
               [[maybe_unused]] int dialogId) {
#ifdef BATTLE_HAVE_TOAST
    if (scene)
        creatToast(scene, text, dialogId);
#endif
}

namespace {

eng::Node* makeFrontEndScreen(FrontEndScreen screen) {
    switch (screen) {
    case FrontEndScreen::Map:
#ifdef BATTLE_HAVE_MAP
        return CMapLayer::create();
#else
        return nullptr;
#endif
    case FrontEndScreen::Hub:
#ifdef BATTLE_HAVE_HUB
        return LevelLayer::create();
#else
        return nullptr;
#endif
    }
    return nullptr;
}

} // namespace

void leaveMissionTo(FrontEndScreen screen) {
    OutScene* host = OutScene::create();
    if (!host)
        return;
    eng::Director::instance().replaceScene(host);
    // The new host has just taken the registry's slot, so the screen lands in it.
    if (eng::Node* destination = makeFrontEndScreen(screen))
        g_global()->m_pOutScene->addChild(destination, 0);
}
