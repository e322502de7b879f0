// Which screen the game shows, read from the running scene: the topmost screen layer of the
// host, or the dialog or pop-up over it, or the state of the mission's HUD.
#pragma once

namespace eng {
class Node;
}

namespace autoplay {

enum class ScreenKind {
    None, // between scenes, or nothing the player knows
    Intro,
    Menu,
    LoginReward,
    Record,
    About,
    Map,
    Hub,
    DailyTasks,
    WeaponShop,
    EquipShop,
    Lottery,
    SlotMachine,
    GearCheck,
    HelpPages,
    Dialog,
    Mission,
    ModeChooser,
    Paused,
    Revive,
    Success,
    Failure,
};

struct Screen {
    ScreenKind kind = ScreenKind::None;
    eng::Node* layer = nullptr; // the layer that makes the screen (for the mission: the HUD)

    bool operator==(const Screen&) const = default;
};

Screen readScreen();
// A short file-name friendly name: "map", "daily-tasks", ...
const char* screenName(ScreenKind kind);

} // namespace autoplay
