#include "game/flow/GameNavigation.h"

#include "engine/scene/Scene.h"
#include "game/battle/MissionLayers.h"
#include "game/flow/DialogActions.h"
#include "game/frontend/CGLayer.h"
#include "game/frontend/CMapLayer.h"
#include "game/frontend/LevelLayer.h"
#include "game/frontend/MenuHelpLayer.h"
#include "game/frontend/MenuLayer.h"
#include "game/rewards/CLayerTiger.h"
#include "game/rewards/CReditLayer.h"
#include "game/rewards/EveryLayer.h"
#include "game/rewards/LianXuLayer.h"
#include "game/rewards/PrizeLayer.h"
#include "game/shell/ChildOf.h"
#include "game/shell/Navigation.h"

namespace {

class GameNavigation final : public Navigation {
public:
    explicit GameNavigation(SavedProgress& progress) : progress_(progress) {}

    eng::Node* makeScreen(Screen screen) override {
        switch (screen) {
        case Screen::Menu:
            return MenuLayer::create(progress_);
        case Screen::Map:
            return CMapLayer::create(progress_);
        case Screen::Hub:
            return LevelLayer::create(progress_);
        case Screen::HelpPages:
            return MenuHelpLayer::create();
        case Screen::LoginReward:
            return LianXuLayer::create(progress_);
        case Screen::Record:
            return CReditLayer::create(progress_);
        case Screen::DailyTasks:
            return EveryLayer::create(progress_);
        case Screen::Lottery:
            return PrizeLayer::create(progress_);
        case Screen::SlotMachine:
            return CLayerTiger::create(progress_);
        }
        return nullptr;
    }

    void startMission(InScene& host) override { addMissionLayers(host, progress_); }

    void confirmDialog(CToastLayer& dialog) override { runDialogConfirm(dialog, progress_); }

    bool menuSettledOn(const eng::Scene* host) const override {
        const MenuLayer* menu = childOf<MenuLayer>(host);
        return menu && menu->introTicks < 1;
    }

    bool introOn(const eng::Scene* host) const override { return childOf<CGLayer>(host) != nullptr; }

private:
    // Handed to every screen the navigation makes.
    SavedProgress& progress_;
};

} // namespace

void installGameNavigation(SavedProgress& progress) {
    static GameNavigation navigation(progress);
    setNavigation(&navigation);
}
