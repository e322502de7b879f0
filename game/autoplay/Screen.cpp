/*
 * Works out the current screen from the class of the running scene and of the layers directly
 * under it. A front-end host is read by child order, where the last recognised layer counts, and a
 * mission host by a fixed ranking from dialog down to plain play. Nothing is remembered between
 * calls, so a reading reflects the tree at that moment. A scene of another class reads as no
 * screen.
 */
#include "game/autoplay/Screen.h"

#include "game/autoplay/SceneQuery.h"
#include "game/battle/GameLayer.h"
#include "game/battle/GameOverLayer.h"
#include "game/battle/GameSuccessLayer.h"
#include "game/battle/ModeLayer.h"
#include "game/frontend/CGLayer.h"
#include "game/frontend/CMapLayer.h"
#include "game/frontend/LevelCgLayer.h"
#include "game/frontend/LevelFlyLayer.h"
#include "game/frontend/LevelLayer.h"
#include "game/frontend/LevelShopLayer.h"
#include "game/frontend/MenuAboutLayer.h"
#include "game/frontend/MenuHelpLayer.h"
#include "game/frontend/MenuLayer.h"
#include "game/rewards/CLayerTiger.h"
#include "game/rewards/CReditLayer.h"
#include "game/rewards/EveryLayer.h"
#include "game/rewards/LianXuLayer.h"
#include "game/rewards/PrizeLayer.h"
#include "game/shell/CToastLayer.h"
#include "game/shell/InScene.h"
#include "game/shell/OutScene.h"

namespace autoplay {

namespace {

// The kind of one child layer of the front-end host, or None for what is not a screen (the
// money panel, effects).
ScreenKind frontEndKind(eng::Node* n) {
    // Pairs a class test with the kind it stands for. A lambda without captures converts to a
    // plain function pointer, so the table is simple static data.
    struct Entry {
        bool (*is)(eng::Node*);
        ScreenKind kind;
    };
    static const Entry kEntries[] = {
        {[](eng::Node* x) { return dynamic_cast<CGLayer*>(x) != nullptr; }, ScreenKind::Intro},
        {[](eng::Node* x) { return dynamic_cast<MenuLayer*>(x) != nullptr; }, ScreenKind::Menu},
        {[](eng::Node* x) { return dynamic_cast<LianXuLayer*>(x) != nullptr; }, ScreenKind::LoginReward},
        {[](eng::Node* x) { return dynamic_cast<CReditLayer*>(x) != nullptr; }, ScreenKind::Record},
        {[](eng::Node* x) { return dynamic_cast<MenuAboutLayer*>(x) != nullptr; }, ScreenKind::About},
        {[](eng::Node* x) { return dynamic_cast<CMapLayer*>(x) != nullptr; }, ScreenKind::Map},
        {[](eng::Node* x) { return dynamic_cast<LevelLayer*>(x) != nullptr; }, ScreenKind::Hub},
        {[](eng::Node* x) { return dynamic_cast<EveryLayer*>(x) != nullptr; }, ScreenKind::DailyTasks},
        {[](eng::Node* x) { return dynamic_cast<LevelShopLayer*>(x) != nullptr; }, ScreenKind::WeaponShop},
        {[](eng::Node* x) { return dynamic_cast<LevelFlyLayer*>(x) != nullptr; }, ScreenKind::EquipShop},
        {[](eng::Node* x) { return dynamic_cast<PrizeLayer*>(x) != nullptr; }, ScreenKind::Lottery},
        {[](eng::Node* x) { return dynamic_cast<CLayerTiger*>(x) != nullptr; }, ScreenKind::SlotMachine},
        {[](eng::Node* x) { return dynamic_cast<LevelCgLayer*>(x) != nullptr; }, ScreenKind::GearCheck},
        {[](eng::Node* x) { return dynamic_cast<MenuHelpLayer*>(x) != nullptr; }, ScreenKind::HelpPages},
        {[](eng::Node* x) { return dynamic_cast<CToastLayer*>(x) != nullptr; }, ScreenKind::Dialog},
    };
    // The first matching test decides, so if one of these classes derived from another, the
    // derived one would have to stand earlier.
    for (const Entry& e : kEntries)
        if (e.is(n))
            return e.kind;
    return ScreenKind::None;
}

// Later children replace earlier ones, but once a dialog is found nothing replaces it: Map,
// Dialog, Hub reads as Dialog, while Map, Hub reads as Hub. With no recognised child the result
// keeps its default, None with a null layer.
Screen readFrontEnd(OutScene* host) {
    Screen top;
    for (eng::Node* child : host->children()) {
        const ScreenKind kind = frontEndKind(child);
        // A dialog is on top of everything, whatever its z-order.
        if (kind != ScreenKind::None && top.kind != ScreenKind::Dialog)
            top = {kind, child};
    }
    return top;
}

// The order of the tests is the ranking. The HUD is looked for last because it can still be a
// child of the host while a dialog, result or chooser covers it; tested first, it would hide them.
Screen readMission(InScene* host) {
    if (auto* dialog = findChild<CToastLayer>(host))
        return {ScreenKind::Dialog, dialog};
    if (auto* success = findChild<GameSuccessLayer>(host))
        return {ScreenKind::Success, success};
    if (auto* failure = findChild<GameOverLayer>(host))
        return {ScreenKind::Failure, failure};
    if (auto* help = findChild<MenuHelpLayer>(host))
        return {ScreenKind::HelpPages, help};
    if (auto* chooser = findChild<ModeLayer>(host))
        return {ScreenKind::ModeChooser, chooser};
    auto* hud = findChild<GameLayer>(host);
    if (!hud)
        return {};
    // Revive, Paused and Mission all return the HUD as their layer, so only the kind tells them
    // apart. If both panels are visible, revive wins.
    if (hud->revivePanel && hud->revivePanel->isVisible())
        return {ScreenKind::Revive, hud};
    if (hud->pausePanel && hud->pausePanel->isVisible())
        return {ScreenKind::Paused, hud};
    return {ScreenKind::Mission, hud};
}

} // namespace

// Casting a null scene gives null, so having no running scene also ends at the empty screen.
Screen readScreen() {
    eng::Node* scene = runningScene();
    if (auto* front = dynamic_cast<OutScene*>(scene))
        return readFrontEnd(front);
    if (auto* mission = dynamic_cast<InScene*>(scene))
        return readMission(mission);
    return {};
}

// The switch has no default, so a compiler with that warning on can point out a kind added without
// a name. The return after it serves values outside the enum.
const char* screenName(ScreenKind kind) {
    switch (kind) {
    case ScreenKind::None:
        return "none";
    case ScreenKind::Intro:
        return "intro";
    case ScreenKind::Menu:
        return "menu";
    case ScreenKind::LoginReward:
        return "login-reward";
    case ScreenKind::Record:
        return "record";
    case ScreenKind::About:
        return "about";
    case ScreenKind::Map:
        return "map";
    case ScreenKind::Hub:
        return "hub";
    case ScreenKind::DailyTasks:
        return "daily-tasks";
    case ScreenKind::WeaponShop:
        return "weapon-shop";
    case ScreenKind::EquipShop:
        return "equipment-shop";
    case ScreenKind::Lottery:
        return "lottery";
    case ScreenKind::SlotMachine:
        return "slot-machine";
    case ScreenKind::GearCheck:
        return "gear-check";
    case ScreenKind::HelpPages:
        return "help";
    case ScreenKind::Dialog:
        return "dialog";
    case ScreenKind::Mission:
        return "mission";
    case ScreenKind::ModeChooser:
        return "aiming-mode";
    case ScreenKind::Paused:
        return "paused";
    case ScreenKind::Revive:
        return "revive";
    case ScreenKind::Success:
        return "success";
    case ScreenKind::Failure:
        return "failure";
    }
    return "none";
}

} // namespace autoplay
