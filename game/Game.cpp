/*
 * Connects the game to the engine: createApplication() registers the state dump sections and the
 * input bindings, then hands over the application object. The dump sections are callbacks, so they
 * read progress, settings and mission state when they are called, not at start-up.
 */
#include "game/Game.h"

#include "engine/host/StateDump.h"
#include "game/battle/BattleControls.h"
#include "game/battle/MissionDump.h"
#include "game/flow/AppDelegate.h"
#include "game/frontend/MapFocus.h"
#include "game/frontend/ShopScrolling.h"
#include "game/shell/Progress.h"
#include "game/shell/ProgressDump.h"
#include "game/shell/RunSettings.h"
#include "game/shell/RunStateDump.h"

namespace game {

const char* gameTitle() {
    return "狙击手";
}

std::unique_ptr<eng::Application> createApplication() {
    eng::setDumpSections({[] { return progressEntries(savedProgress()); },
                          [] {
                              eng::Json state = runtimeStateEntries(savedProgress(), runSettings());
                              // Nested under its own key, beside the entries built from progress
                              // and settings.
                              state["mission"] = missionStateEntries();
                              return state;
                          }});
    // What the desktop's keys, mouse buttons and gamepads press.
    registerBattleControls();
    registerMapFocus();
    registerShopScrolling();
    return std::make_unique<AppDelegate>();
}

} // namespace game
