// The built-in player: before every frame it reads which screen is up and what the progress
// holds, and acts on it the way a player would, only through touches, tilt and the back key.
// From wherever the game is it collects the pop-up rewards, goes to the map, picks the highest
// open campaign mission, keeps the carried weapon repaired and its bullets and med kits stocked
// when it can pay, starts the mission (through the help pages on a new game), chooses an aiming
// mode, opens the scope on a live enemy, brings the head under the cross-hair and fires, raises
// the shield when health is low, revives when it can pay, and goes on from the result screens.
// Like a player who wants to get on, it buys a better rifle in the shop and better armour at the
// gear check when it can spare the money, and after losing a mission with little money left it
// earns some on an easier mission first.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/host/AutoPlayer.h"
#include "game/autoplay/Fingers.h"
#include "game/autoplay/Screen.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CampaignMap;
class Dialog;
class Enemy;
class DailyTaskPanel;
class Scope;
class Hud;
class MissionHub;
class WeaponShop;
class Battlefield;

namespace eng {
class MenuItem;
class Node;
} // namespace eng

struct RunSettings;
struct SavedProgress;

namespace autoplay {

enum class AimingChoice {
    Slide,     // a finger on the lower-left area moves the view
    Tilt,      // the phone's tilt moves it
    Alternate, // slide in the first mission, tilt in the second, and so on
};

// One mission that ended, as the player saw it.
struct MissionRecord {
    int number = 0;  // 1 for the first mission of the run
    int level = 0;   // the run's level
    int starRow = 0; // the level's stars when the mission began
    bool won = false;
    int paid = 0;       // money the success screen paid
    int rounds = 0;     // bullets it gave the carried weapon
    int starsAfter = 0; // the level's stars once the result was in
    int seconds = 0;    // from the mission's first frame to its result
};

struct PlayerSettings {
    std::optional<int> missions; // end once this many missions have ended
    std::string shotsDir;        // a screenshot of every screen passed, when not empty
    AimingChoice aiming = AimingChoice::Alternate;
    bool report = true; // a line per mission and a summary on standard output
};

class GamePlayer final : public eng::AutoPlayer {
public:
    // Plays on `progress` and the run's `run`, which must outlive the player.
    GamePlayer(SavedProgress& progress, RunSettings& run, PlayerSettings settings);

    void beforeFrame(eng::ScriptHost& host) override;
    bool finished() const override { return finished_; }

    const std::vector<MissionRecord>& missions() const { return missions_; }
    ScreenKind screen() const { return screen_.kind; }
    // Every screen kind the player has seen, in the order first seen.
    const std::vector<ScreenKind>& screensSeen() const { return screensSeen_; }
    const std::vector<std::string>& shotsWritten() const { return shots_; }
    // Whether the coming frame is the one the next screenshot shows (with --shots): a host that
    // draws only when it must draws that frame.
    bool isShotFrameNext() const { return isShotDue() && shotNameFrames_ + 1 == kShotFrames; }
    // A screen is shot once it has stood this long (pop-ups have popped in, panels slid in).
    static constexpr int kShotFrames = 45;

    // The highest open campaign mission.
    int highestOpenLevel() const;
    // The mission the player goes for: the highest open one, or, after losing it with little
    // money left, the easiest one below it that still pays, until the money is back.
    int targetLevel() const;
    static constexpr int kFarmUntil = 20000;

    // Frames a new screen is left to settle (panels slide in) before the player acts.
    static constexpr int kSettleFrames = 50;

private:
    // --- The frame loop (GamePlayer.cpp) ---
    void noteScreen(const Screen& now);
    void noteMissionStart();
    void noteMissionEnd(bool won);
    // Whether the screen on show is still to be shot (with --shots).
    bool isShotDue() const;
    void takeShot(eng::ScriptHost& host);
    void finish();
    void sampleProgress();
    void decide();
    void tapItem(const eng::MenuItem* item, int waitAfter = 10);
    // Taps the shown button that the screen's layout puts at `position` in its menu.
    bool tapItemAt(eng::Node* root, eng::Vec2 position, int waitAfter = 10);
    int wantedMode() const;

    // --- The front end (FrontEndMoves.cpp) ---
    void onMenu();
    void onMap(CampaignMap& map);
    void onHub(MissionHub& hub);
    void onWeaponShop(WeaponShop& shop);
    void onDailyTasks(DailyTaskPanel& tasks);
    void onDialog(Dialog& dialog);
    void onGearCheck(eng::Node& gearCheck);
    void onHelpPages(eng::Node& help);
    void leaveSideScreen(ScreenKind kind, eng::Node& screen);

    // --- The mission (BattleMoves.cpp) ---
    void onMission(Hud& hud);
    void onPaused(Hud& hud);
    void onRevive(Hud& hud);
    void onModeChooser(eng::Node& chooser);
    void onResult(ScreenKind kind, eng::Node& result);
    void openScope(Battlefield& field);
    void aimAndFire(Battlefield& field, Scope& scope);
    void slideTowards(Battlefield& field, eng::Vec2 wanted);
    void tiltTowards(Battlefield& field, std::optional<eng::Vec2> wanted);
    bool canShoot() const;
    Enemy* currentTarget(Battlefield& field);

    SavedProgress& progress_;
    RunSettings& run_;
    PlayerSettings settings_;
    Fingers fingers_;
    bool finished_ = false;
    uint64_t frame_ = 0;

    Screen screen_;
    int screenFrames_ = 0;
    std::vector<ScreenKind> screensSeen_;
    // Shots: the last screen shot, and the mission screens already shot in this mission.
    std::vector<std::string> shots_;
    std::string currentShotName_;
    int shotNameFrames_ = 0;
    std::string lastShotName_;
    std::set<std::string> missionShots_;

    // Per visit of a screen: how many purchases the player has made there.
    int purchases_ = 0;
    // The gear check's offers taken up on this visit, and the buy the next dialog confirms.
    static constexpr int kEquipOffer = 1, kGunOffer = 2;
    const void* gearCheck_ = nullptr;
    int offersTaken_ = 0;
    int purchaseAsked_ = -1;
    bool shopTried_ = false; // the weapon shop was visited from the hub on the way to this mission

    // The mission in progress.
    bool inMission_ = false;
    int missionLevel_ = 0;
    int missionRow_ = 0;
    uint64_t missionStartFrame_ = 0;
    bool resultNoted_ = false;
    std::vector<MissionRecord> missions_;
    bool earning_ = false;     // replaying a paying mission for money after a lost one
    Enemy* target_ = nullptr;  // compared by address with the live enemy list only
    Enemy* avoided_ = nullptr; // a soldier a hostage stands in front of
    int avoidFrames_ = 0;
    const void* slideControl_ = nullptr; // the slide control the slide finger went down on
    std::optional<eng::Vec2> tiltAim_;   // where tilt aiming moves the view this frame

    // Progress as it stood after the player's input of the frame before, so that what the
    // game pays in a frame can be told from what the player spent.
    int moneyBefore_ = 0;
    int roundsBefore_ = 0;
};

} // namespace autoplay
