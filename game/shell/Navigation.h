// The seam between the screens and the layer above them that knows every screen (game/flow). A
// screen never names a screen of another folder: it asks for one here by kind, and the dialog
// and the store notices ask here what only that layer knows. The top layer installs its
// navigation at start-up; before that (or without one) no screen is made, so callers keep the
// screen they are on.
#pragma once

namespace eng {
class Node;
class Scene;
} // namespace eng

class Dialog;
class MissionScene;

enum class Screen {
    Menu,        // the main menu
    Map,         // the campaign map
    Hub,         // the mission hub
    HelpPages,   // the help pages (before the first mission, and from the HUD)
    LoginReward, // the consecutive-login pop-up
    Record,      // the combat record
    DailyTasks,  // the daily tasks
    Lottery,     // the prize wheel
    SlotMachine, // the slot machine
};

class Navigation {
public:
    virtual ~Navigation() = default;
    // A new screen of the kind, autoreleased, or null.
    virtual eng::Node* makeScreen(Screen screen) = 0;
    // Starts a mission on `host`: makes its state and adds its layers (battlefield, scope view, HUD).
    virtual void startMission(MissionScene& host) = 0;
    // What the dialog's confirm button does for the dialog's id, before the dialog closes.
    virtual void confirmDialog(Dialog& dialog) = 0;
    // Whether the main menu lies on `host` with its opening played.
    virtual bool menuSettledOn(const eng::Scene* host) const = 0;
    // Whether the intro lies on `host`.
    virtual bool introOn(const eng::Scene* host) const = 0;
};

// The navigation in use (not owned; it outlives every screen), or null to have none.
void setNavigation(Navigation* navigation);
Navigation* navigation();

// navigation()->makeScreen, or null without a navigation.
eng::Node* makeScreen(Screen screen);
// navigation()->startMission, or nothing without a navigation.
void startMission(MissionScene& host);
