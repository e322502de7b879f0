/*
 * Ties the abstract Navigation to the concrete screens, so that code which knows only the
 * interface can open them. One GameNavigation holds the progress and settings by reference and
 * passes them to what it creates. installGameNavigation has to run before anything asks for a
 * screen.
 */
#include "game/flow/GameNavigation.h"

#include "engine/scene/Scene.h"
#include "game/battle/MissionLayers.h"
#include "game/flow/DialogActions.h"
#include "game/frontend/CampaignMap.h"
#include "game/frontend/HelpPages.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MissionHub.h"
#include "game/frontend/StoryIntro.h"
#include "game/rewards/CombatRecord.h"
#include "game/rewards/DailyTaskPanel.h"
#include "game/rewards/LoginStreakPopup.h"
#include "game/rewards/PrizeWheel.h"
#include "game/rewards/SlotMachine.h"
#include "game/shell/ChildOf.h"
#include "game/shell/Navigation.h"

namespace {

class GameNavigation final : public Navigation {
public:
    GameNavigation(SavedProgress& progress, RunSettings& settings)
        : progress_(progress), settings_(settings) {}

    // The new screen is returned without being added to a scene; placing it is the caller's job.
    eng::Node* makeScreen(Screen screen) override {
        switch (screen) {
        case Screen::Menu:
            return MainMenu::create(progress_, settings_);
        case Screen::Map:
            return CampaignMap::create(progress_, settings_);
        case Screen::Hub:
            return MissionHub::create(progress_, settings_);
        case Screen::HelpPages:
            return HelpPages::create(progress_, settings_);
        case Screen::LoginReward:
            return LoginStreakPopup::create(progress_, settings_);
        case Screen::Record:
            return CombatRecord::create(progress_);
        case Screen::DailyTasks:
            return DailyTaskPanel::create(progress_, settings_);
        case Screen::Lottery:
            return PrizeWheel::create(progress_, settings_);
        case Screen::SlotMachine:
            return SlotMachine::create(progress_, settings_);
        }
        // Reached only with a value outside the listed cases. Leaving out a default label lets
        // compilers warn when a new Screen has no case.
        return nullptr;
    }

    void startMission(MissionScene& host) override { addMissionLayers(host, progress_, settings_); }

    void confirmDialog(Dialog& dialog) override { runDialogConfirm(dialog, progress_, settings_); }

    bool menuSettledOn(const eng::Scene* host) const override {
        // With no menu on the host the answer is false, the same as while introTicks is still 1 or
        // more.
        const MainMenu* menu = childOf<MainMenu>(host);
        return menu && menu->introTicks < 1;
    }

    bool introOn(const eng::Scene* host) const override { return childOf<StoryIntro>(host) != nullptr; }

private:
    // Handed to the screens the navigation makes.
    SavedProgress& progress_;
    RunSettings& settings_;
};

} // namespace

void installGameNavigation(SavedProgress& progress, RunSettings& settings) {
    // Built on the first call and kept until the program ends, so the pointer handed on stays
    // valid. A later call would keep the first references and ignore its arguments.
    static GameNavigation navigation(progress, settings);
    setNavigation(&navigation);
}
