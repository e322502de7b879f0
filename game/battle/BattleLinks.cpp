/*
 * Passes the mission's requests on to the effects, the dialog and the front end. Leaving a mission
 * builds a new front-end host, hands it to the director and then puts the chosen screen on it.
 */
#include "game/battle/BattleLinks.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/shell/BattleEffects.h"
#include "game/shell/Dialog.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/Navigation.h"

eng::Node* makeBattleEffect(const SavedProgress& progress, int id, eng::Vec2 at, float value) {
    return BattleEffects::create(progress, id, at, value);
}

void showMissionDialog(eng::Scene* scene, SavedProgress& progress, RunSettings& settings,
                       const std::string& text, int dialogId) {
    // A null scene means no dialog is shown.
    if (scene)
        showDialog(scene, progress, settings, text, dialogId);
}

namespace {

eng::Node* makeFrontEndScreen(FrontEndScreen screen) {
    switch (screen) {
    case FrontEndScreen::Map:
        return makeScreen(Screen::Map);
    case FrontEndScreen::Hub:
        return makeScreen(Screen::Hub);
    }
    // Only a value outside the enumerators gets here; leaveMissionTo then adds no screen to the
    // host.
    return nullptr;
}

} // namespace

void leaveMissionTo(SavedProgress& progress, RunSettings& settings, FrontEndScreen screen) {
    FrontEndScene* host = FrontEndScene::create(progress, settings);
    // If the host cannot be made, the mission's scene stays in place.
    if (!host)
        return;
    eng::Director::instance().replaceScene(host);
    // The screen goes on the new host, which the director puts on show at the next frame.
    if (eng::Node* destination = makeFrontEndScreen(screen))
        host->addChild(destination, 0);
}
