/*
 * Works out which screen the game shows by looking at the classes of the nodes in the running
 * scene. readScreen picks the host type first: a front-end host is read by walking its child
 * layers, a mission host by a fixed order of precedence that ends at the HUD's panels. Nothing is
 * kept between calls, so each answer describes the scene at that moment, and the layer in it is a
 * plain pointer that must not be used once that scene is gone. A new kind of front-end screen
 * needs an entry in the class table and a case in screenName.
 */
#include "game/autoplay/Screen.h"

#include "game/autoplay/SceneQuery.h"
#include "game/battle/AimingModeChooser.h"
#include "game/battle/FailureScreen.h"
#include "game/battle/Hud.h"
#include "game/battle/SuccessScreen.h"
#include "game/frontend/AboutPage.h"
#include "game/frontend/CampaignMap.h"
#include "game/frontend/EquipmentShop.h"
#include "game/frontend/GearCheck.h"
#include "game/frontend/HelpPages.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MissionHub.h"
#include "game/frontend/StoryIntro.h"
#include "game/frontend/WeaponShop.h"
#include "game/rewards/CombatRecord.h"
#include "game/rewards/DailyTaskPanel.h"
#include "game/rewards/LoginStreakPopup.h"
#include "game/rewards/PrizeWheel.h"
#include "game/rewards/SlotMachine.h"
#include "game/shell/Dialog.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/MissionScene.h"

namespace autoplay {

namespace {

// The kind of one child layer of the front-end host, or None for what is not a screen (the
// money panel, effects).
ScreenKind frontEndKind(eng::Node* n) {
    // Pairs a class test with the kind it stands for. The lambdas capture nothing, so they convert
    // to plain function pointers.
    struct Entry {
        bool (*is)(eng::Node*);
        ScreenKind kind;
    };
    static const Entry kEntries[] = {
        {[](eng::Node* x) { return dynamic_cast<StoryIntro*>(x) != nullptr; }, ScreenKind::Intro},
        {[](eng::Node* x) { return dynamic_cast<MainMenu*>(x) != nullptr; }, ScreenKind::Menu},
        {[](eng::Node* x) { return dynamic_cast<LoginStreakPopup*>(x) != nullptr; }, ScreenKind::LoginReward},
        {[](eng::Node* x) { return dynamic_cast<CombatRecord*>(x) != nullptr; }, ScreenKind::Record},
        {[](eng::Node* x) { return dynamic_cast<AboutPage*>(x) != nullptr; }, ScreenKind::About},
        {[](eng::Node* x) { return dynamic_cast<CampaignMap*>(x) != nullptr; }, ScreenKind::Map},
        {[](eng::Node* x) { return dynamic_cast<MissionHub*>(x) != nullptr; }, ScreenKind::Hub},
        {[](eng::Node* x) { return dynamic_cast<DailyTaskPanel*>(x) != nullptr; }, ScreenKind::DailyTasks},
        {[](eng::Node* x) { return dynamic_cast<WeaponShop*>(x) != nullptr; }, ScreenKind::WeaponShop},
        {[](eng::Node* x) { return dynamic_cast<EquipmentShop*>(x) != nullptr; }, ScreenKind::EquipShop},
        {[](eng::Node* x) { return dynamic_cast<PrizeWheel*>(x) != nullptr; }, ScreenKind::Lottery},
        {[](eng::Node* x) { return dynamic_cast<SlotMachine*>(x) != nullptr; }, ScreenKind::SlotMachine},
        {[](eng::Node* x) { return dynamic_cast<GearCheck*>(x) != nullptr; }, ScreenKind::GearCheck},
        {[](eng::Node* x) { return dynamic_cast<HelpPages*>(x) != nullptr; }, ScreenKind::HelpPages},
        {[](eng::Node* x) { return dynamic_cast<Dialog*>(x) != nullptr; }, ScreenKind::Dialog},
    };
    // The first match wins, and dynamic_cast also accepts derived classes, so a class derived from
    // another one in the table would have to stand before its base.
    for (const Entry& e : kEntries)
        if (e.is(n))
            return e.kind;
    return ScreenKind::None;
}

// Keeps the last known screen among the children, since later children draw over earlier ones.
// With a map, a hub and an effect in that order the result is the hub: the effect gives None and
// leaves `top` alone.
Screen readFrontEnd(FrontEndScene* host) {
    Screen top;
    for (eng::Node* child : host->children()) {
        // Once a dialog is found, `top` no longer changes, so the first dialog in the list is the
        // one reported.
        const ScreenKind kind = frontEndKind(child);
        // A dialog is on top of everything, whatever its z-order.
        if (kind != ScreenKind::None && top.kind != ScreenKind::Dialog)
            top = {kind, child};
    }
    return top;
}

// The order of these tests is the precedence: a dialog hides a result screen, which hides the
// help, and so on. The HUD comes last because it may still be there under the others.
Screen readMission(MissionScene* host) {
    if (auto* dialog = findChild<Dialog>(host))
        return {ScreenKind::Dialog, dialog};
    if (auto* success = findChild<SuccessScreen>(host))
        return {ScreenKind::Success, success};
    if (auto* failure = findChild<FailureScreen>(host))
        return {ScreenKind::Failure, failure};
    if (auto* help = findChild<HelpPages>(host))
        return {ScreenKind::HelpPages, help};
    if (auto* chooser = findChild<AimingModeChooser>(host))
        return {ScreenKind::ModeChooser, chooser};
    auto* hud = findChild<Hud>(host);
    // Without a HUD there is no mission to play yet, and the answer is None with a null layer.
    if (!hud)
        return {};
    // The revive and pause panels are parts of the HUD, so their visibility tells the state and
    // the layer returned is still the HUD. Revive is tested first and wins if both show.
    if (hud->revivePanel && hud->revivePanel->isVisible())
        return {ScreenKind::Revive, hud};
    if (hud->pausePanel && hud->pausePanel->isVisible())
        return {ScreenKind::Paused, hud};
    return {ScreenKind::Mission, hud};
}

} // namespace

// A null scene fails both casts and gives the empty Screen, as does a scene of another type.
Screen readScreen() {
    eng::Node* scene = runningScene();
    if (auto* front = dynamic_cast<FrontEndScene*>(scene))
        return readFrontEnd(front);
    if (auto* mission = dynamic_cast<MissionScene*>(scene))
        return readMission(mission);
    return {};
}

// Returns string literals, so the caller frees nothing and may keep the pointer. Some names differ
// from the enumerators, such as "equipment-shop" for EquipShop.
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
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new kind lacks its case.
    return "none";
}

} // namespace autoplay
