/*
 * Runs the player one frame at a time. beforeFrame() reads the screen, does the mission
 * bookkeeping, takes a picture when its time comes, ends the run once enough missions are in, and
 * asks decide() for moves only when the fingers have none left. decide() passes the screen to its
 * handler, which plans touches that are then played step by step. Money and bullets are sampled
 * last, so that a result screen found in the next frame can be measured against them. Outside the
 * fight, isShotDue() also holds the player on a screen until its picture is taken.
 */
#include "game/autoplay/GamePlayer.h"

#include "engine/files/MissingAssets.h"
#include "engine/host/ScriptPlayer.h"
#include "engine/scene/MenuItem.h"
#include "game/autoplay/Aim.h"
#include "game/autoplay/SceneQuery.h"
#include "game/battle/Battlefield.h"
#include "game/battle/Hud.h"
#include "game/battle/Scope.h"
#include "game/frontend/CampaignMap.h"
#include "game/frontend/MissionHub.h"
#include "game/frontend/WeaponShop.h"
#include "game/rewards/DailyTaskPanel.h"
#include "game/shell/Dialog.h"
#include "game/shell/MissionScene.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace autoplay {

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kCampaignLevels = 16;
constexpr int kShotFrames = GamePlayer::kShotFrames;

// How long the player lets a new screen settle before acting on it.
int settleFrames(ScreenKind kind) {
    switch (kind) {
    case ScreenKind::Mission:
        return 0;
    case ScreenKind::Paused:
        return 10;
    case ScreenKind::Dialog:
        return 15;
    case ScreenKind::Revive:
    case ScreenKind::ModeChooser:
        return 20;
    // Equal to the stay that ends a run in beforeFrame(), which is checked before decide(). With a
    // shorter wait the player would leave the last result before the run could end there.
    case ScreenKind::Success:
    case ScreenKind::Failure:
        return kShotFrames;
    default:
        return GamePlayer::kSettleFrames;
    }
}

bool isResult(ScreenKind kind) {
    return kind == ScreenKind::Success || kind == ScreenKind::Failure;
}

// The name a screenshot of the screen gets; the scope is a screen of its own there.
std::string shotName(const Screen& screen) {
    if (screen.kind == ScreenKind::Mission)
        if (auto* field = findTop<Battlefield>(); field && field->scale() == kScopeScale)
            return "scope";
    return screenName(screen.kind);
}

} // namespace

GamePlayer::GamePlayer(SavedProgress& progress, RunSettings& run, PlayerSettings settings)
    : progress_(progress), run_(run), settings_(std::move(settings)) {}

// The last open level in the scan wins, so locked levels in between do not stop it; 0 comes back
// when none is open.
int GamePlayer::highestOpenLevel() const {
    int level = 0;
    for (int l = 0; l < kCampaignLevels; ++l)
        if (progress_.levelLocked[l] == 0)
            level = l;
    return level;
}

// While earning with 12000 in hand, levels 0 to 3 open and stars 3, 3, 1, 0, the answer is 2. When
// the open levels below all have three stars, it falls back to the highest.
int GamePlayer::targetLevel() const {
    const int highest = highestOpenLevel();
    // Short of money after a lost mission: earn it first on the easiest mission below that still
    // pays (a mission pays until its third star).
    if (earning_ && progress_.money < kFarmUntil)
        for (int l = 0; l < highest; ++l)
            if (progress_.levelLocked[l] == 0 && progress_.levelStars[l] < 3)
                return l;
    return highest;
}

int GamePlayer::wantedMode() const {
    switch (settings_.aiming) {
    case AimingChoice::Slide:
        return 1;
    case AimingChoice::Tilt:
        return 0;
    case AimingChoice::Alternate:
        break;
    }
    // Counts ended missions only: none ended gives 1, slide; one ended gives 0, tilt. A mission
    // left without a result does not change the turn.
    return missions_.size() % 2 == 0 ? 1 : 0;
}

// --- The frame loop -----------------------------------------------------------------------------

void GamePlayer::beforeFrame(eng::ScriptHost& host) {
    if (finished_)
        return;
    ++frame_;
    noteScreen(readScreen());

    // Timed by name, apart from screenFrames_, because opening the scope changes the name while
    // the kind stays Mission.
    const std::string name = shotName(screen_);
    if (name != currentShotName_) {
        currentShotName_ = name;
        shotNameFrames_ = 0;
    } else if (++shotNameFrames_ == kShotFrames) {
        takeShot(host);
    }
    // Comes after the shot, so that the last result is pictured before the run ends. Without a
    // mission count the player goes on with no end of its own.
    if (settings_.missions && static_cast<int>(missions_.size()) >= *settings_.missions &&
        isResult(screen_.kind) && screenFrames_ >= kShotFrames) {
        finish();
        return;
    }

    if (!fingers_.busy())
        decide();
    fingers_.play();
    sampleProgress();
}

void GamePlayer::noteScreen(const Screen& now) {
    if (now == screen_) {
        ++screenFrames_;
        return;
    }
    // What was planned for the screen before no longer applies; a touch under way is cancelled.
    fingers_.clear();
    screen_ = now;
    screenFrames_ = 0;
    purchases_ = 0;
    if (std::find(screensSeen_.begin(), screensSeen_.end(), now.kind) == screensSeen_.end())
        screensSeen_.push_back(now.kind);

    // While a MissionScene is still running, a panel such as pause leaves inMission_ set, so going
    // back to the fight is not taken for a new mission.
    const bool missionHost = dynamic_cast<MissionScene*>(runningScene()) != nullptr;
    if (now.kind == ScreenKind::Mission && !inMission_)
        noteMissionStart();
    else if (isResult(now.kind) && inMission_ && !resultNoted_)
        noteMissionEnd(now.kind == ScreenKind::Success);
    else if (!missionHost)
        inMission_ = false; // left for the hub from the pause panel: no result
}

void GamePlayer::noteMissionStart() {
    inMission_ = true;
    resultNoted_ = false;
    missionLevel_ = run_.level;
    missionRow_ = progress_.levelStars[run_.level];
    missionStartFrame_ = frame_;
    missionShots_.clear();
    // The last mission's enemies are gone, and a new one could sit at an old address, so
    // remembered pointers must not carry over.
    target_ = avoided_ = nullptr;
    slideControl_ = nullptr;
}

void GamePlayer::noteMissionEnd(bool won) {
    resultNoted_ = true;
    inMission_ = false;
    MissionRecord record;
    record.number = static_cast<int>(missions_.size()) + 1;
    record.level = missionLevel_;
    record.starRow = missionRow_;
    record.won = won;
    record.starsAfter = progress_.levelStars[missionLevel_];
    // Whole seconds, rounded down: 5430 frames give 90.
    record.seconds = static_cast<int>((frame_ - missionStartFrame_) / kFramesPerSecond);
    if (won) {
        // The success screen pays while it is built, in the frame just run; the player spent
        // nothing since its last input.
        record.paid = progress_.money - moneyBefore_;
        record.rounds = progress_.bullets[progress_.carriedGun] - roundsBefore_;
    }
    missions_.push_back(record);
    // A loss with 12000 left turns this on; a win that brings the money to 15000 keeps it on, and
    // one that brings it to 21000 turns it off. A win by itself does not turn it on.
    earning_ = (earning_ || !won) && progress_.money < kFarmUntil;
    if (settings_.report) {
        if (won)
            std::printf("autoplay: mission %d level %d row %d won in %d s paid %d rounds %d stars %d\n",
                        record.number, record.level, record.starRow, record.seconds, record.paid,
                        record.rounds, record.starsAfter);
        else
            std::printf("autoplay: mission %d level %d row %d lost in %d s\n", record.number, record.level,
                        record.starRow, record.seconds);
        std::fflush(stdout);
    }
}

void GamePlayer::takeShot(eng::ScriptHost& host) {
    if (!isShotDue())
        return;
    missionShots_.insert(currentShotName_);
    lastShotName_ = currentShotName_;
    char number[16];
    // Numbers follow the order of the shots: a seventh one, of the scope, is 07-scope.png. From
    // the hundredth on they have three digits.
    std::snprintf(number, sizeof number, "%02zu", shots_.size() + 1);
    const std::string file =
        (std::filesystem::path(settings_.shotsDir) / (std::string(number) + "-" + currentShotName_ + ".png"))
            .string();
    host.writeShot(file);
    shots_.push_back(file);
}

void GamePlayer::finish() {
    finished_ = true;
    fingers_.clear();
    if (!settings_.report)
        return;
    const auto won =
        std::count_if(missions_.begin(), missions_.end(), [](const MissionRecord& m) { return m.won; });
    std::printf("autoplay: %zu missions ended, %td won, %td lost\n", missions_.size(), won,
                static_cast<std::ptrdiff_t>(missions_.size()) - won);
    // Written out before the asset names, which go to standard error, so the summary comes first
    // where both are shown together.
    std::fflush(stdout);
    for (const std::string& name : eng::MissingAssets::instance().names())
        std::fprintf(stderr, "autoplay: missing asset %s\n", name.c_str());
}

void GamePlayer::sampleProgress() {
    moneyBefore_ = progress_.money;
    roundsBefore_ = progress_.bullets[progress_.carriedGun];
}

// --- Acting ---------------------------------------------------------------------------------------

void GamePlayer::tapItem(const eng::MenuItem* item, int waitAfter) {
    if (!item)
        return;
    fingers_.tap(screenCentre(item));
    // The wait is planned along with the tap, so decide() stays out until it has passed and the
    // button is not tapped twice.
    fingers_.wait(waitAfter);
}

bool GamePlayer::tapItemAt(eng::Node* root, eng::Vec2 position, int waitAfter) {
    eng::MenuItem* item = findItemAt(root, position);
    if (!item)
        return false;
    tapItem(item, waitAfter);
    return true;
}

bool GamePlayer::isShotDue() const {
    if (settings_.shotsDir.empty() || screen_.kind == ScreenKind::None || currentShotName_ == lastShotName_)
        return false;
    const bool missionScreen = currentShotName_ == "mission" || currentShotName_ == "scope";
    // The view can change between mission and scope many times in a fight, so missionShots_ keeps
    // each to one picture a mission. Other screens are shot again on a later visit, unless theirs
    // was the last name shot.
    return !missionScreen || !missionShots_.count(currentShotName_);
}

void GamePlayer::decide() {
    if (screenFrames_ < settleFrames(screen_.kind) || !screen_.layer)
        return;
    // A screen waits for its picture before the player moves on; the mission does not wait.
    if (screen_.kind != ScreenKind::Mission && isShotDue())
        return;
    eng::Node& layer = *screen_.layer;
    // The kind alone vouches for the layer's class in the unchecked casts below, so each kind must
    // stay paired with the class readScreen() gives it.
    switch (screen_.kind) {
    case ScreenKind::None:
    case ScreenKind::Intro:
        return; // nothing to touch; the intro cannot be skipped
    case ScreenKind::Menu:
        return onMenu();
    case ScreenKind::LoginReward:
    case ScreenKind::Record:
    case ScreenKind::About:
    case ScreenKind::EquipShop:
    case ScreenKind::Lottery:
    case ScreenKind::SlotMachine:
        return leaveSideScreen(screen_.kind, layer);
    case ScreenKind::Map:
        return onMap(static_cast<CampaignMap&>(layer));
    case ScreenKind::Hub:
        return onHub(static_cast<MissionHub&>(layer));
    case ScreenKind::WeaponShop:
        return onWeaponShop(static_cast<WeaponShop&>(layer));
    case ScreenKind::DailyTasks:
        return onDailyTasks(static_cast<DailyTaskPanel&>(layer));
    case ScreenKind::GearCheck:
        return onGearCheck(layer);
    case ScreenKind::HelpPages:
        return onHelpPages(layer);
    case ScreenKind::Dialog:
        return onDialog(static_cast<Dialog&>(layer));
    case ScreenKind::Mission:
        return onMission(static_cast<Hud&>(layer));
    case ScreenKind::ModeChooser:
        return onModeChooser(layer);
    case ScreenKind::Paused:
        return onPaused(static_cast<Hud&>(layer));
    case ScreenKind::Revive:
        return onRevive(static_cast<Hud&>(layer));
    case ScreenKind::Success:
    case ScreenKind::Failure:
        return onResult(screen_.kind, layer);
    }
}

} // namespace autoplay
