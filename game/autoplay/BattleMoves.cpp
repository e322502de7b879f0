// The player's moves in a mission: the scope opened on a live soldier, the head brought under
// the cross-hair by the slide finger or by tilt, a shot when it would hit and no hostage is in
// the way, the shield while health is low, and the pop-ups of the mission answered.
#include "game/autoplay/GamePlayer.h"

#include "engine/scene/MenuItem.h"
#include "engine/scene/MenuItemToggle.h"
#include "game/autoplay/Aim.h"
#include "game/autoplay/SceneQuery.h"
#include "game/battle/AimingModeChooser.h"
#include "game/battle/BattleState.h"
#include "game/battle/Battlefield.h"
#include "game/battle/Enemy.h"
#include "game/battle/FireButton.h"
#include "game/battle/Hud.h"
#include "game/battle/Scope.h"
#include "game/battle/SlideControl.h"
#include "game/frontend/MissionHub.h"
#include "game/shell/GameTables.h"
#include "game/shell/Progress.h"
#include "game/shell/Wear.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

namespace {

constexpr eng::Vec2 kPauseButton{5, 475};
constexpr eng::Vec2 kPanelResume{400, 340};
constexpr eng::Vec2 kPanelMode{400, 272};
constexpr eng::Vec2 kRevive{500, 100};
constexpr eng::Vec2 kGiveUp{300, 100};
constexpr eng::Vec2 kSuccessNext{560, 50};
constexpr eng::Vec2 kSuccessBack{240, 50};
constexpr eng::Vec2 kFailureRetry{550, 110};

// Below this the player hides behind the shield, and lowers it again once healed.
constexpr float kLowHealth = 0.4f;
constexpr float kHealed = 0.7f;
// The shield takes 1 s to move.
constexpr int kShieldFrames = 65;
// The zoom into the scope takes 0.2 s.
constexpr int kZoomFrames = 14;
// Closer than this (in points of the battlefield layer's position) the aim is as good as it gets.
constexpr float kAimTolerance = 0.5f;
// How long a soldier with a hostage in front of it is left alone.
constexpr int kAvoidFrames = 90;

// The part of the screen where a slide begins, a point inside its edges.
constexpr float kSlideMinX = 2, kSlideMaxX = 298, kSlideMinY = 2, kSlideMaxY = 198;
// The screen a finger can reach, a point inside its edges.
constexpr float kScreenMaxX = 799, kScreenMaxY = 479, kScreenMin = 1;
// A real phone's tilt stays within about one g.
constexpr double kMaxTilt = 1.5;
// The most the view is asked to move in one frame by tilt.
constexpr float kTiltStep = 60;

// With the scope closed the whole battlefield shows; soldiers are taken from its middle out.
constexpr eng::Vec2 kFieldCentre{500, 300};

bool isZooming(const Battlefield& field) {
    return field.scale() != kScopeScale && field.scale() != kOverviewScale;
}

} // namespace

void GamePlayer::onMission(Hud& hud) {
    auto* field = findChild<Battlefield>(runningScene());
    auto* scope = findChild<Scope>(runningScene());
    if (!field || !scope)
        return;
    // The first mission's demonstration plays by itself.
    if (hud.isHelpRunning())
        return;
    if (avoidFrames_ > 0 && --avoidFrames_ == 0)
        avoided_ = nullptr;

    if (progress_.aimMode != wantedMode()) {
        // The aiming mode is changed through the pause panel.
        fingers_.liftSlide();
        tapItemAt(&hud, kPauseButton);
        return;
    }

    // In tilt aiming the phone reports every frame: held level it keeps the view still, tilted
    // it moves the view towards the aim chosen below.
    tiltAim_.reset();
    struct TiltEachFrame {
        GamePlayer& player;
        Battlefield& field;
        ~TiltEachFrame() {
            if (player.progress_.aimMode == AimingModeChooser::kTilt)
                player.tiltTowards(field, player.tiltAim_);
        }
    } tiltEachFrame{*this, *field};

    const bool scopeOpen = field->scale() == kScopeScale;
    if (hud.mission().shield != 0) {
        if (hud.mission().health >= kHealed)
            tapItem(hud.shieldToggle, kShieldFrames);
        return;
    }
    // Soldiers go on counting their standing time behind the shield and all fire once it is
    // lowered, so it is the last resort: while a med kit is left, the HUD uses it at no health.
    if (hud.mission().health < kLowHealth && hud.mission().health > 0 && progress_.medkits < 1 &&
        hud.shieldToggle && isShown(hud.shieldToggle)) {
        fingers_.liftSlide();
        tapItem(hud.shieldToggle, kShieldFrames);
        return;
    }
    if (isZooming(*field))
        return;
    if (!scopeOpen) {
        fingers_.liftSlide();
        openScope(*field);
        return;
    }
    aimAndFire(*field, *scope);
}

void GamePlayer::openScope(Battlefield& field) {
    Enemy* target = chooseTarget(field, kFieldCentre, avoided_);
    if (!target)
        return;
    target_ = target;
    const auto point = aimPointIn(enemyBox(*target, aimBoxOf(*target)));
    if (!point)
        return;
    // With the scope closed the battlefield shows at 0.8 from the screen's corner.
    eng::Vec2 at{point->x * kOverviewScale, point->y * kOverviewScale};
    at = {std::clamp(at.x, kScreenMin, kScreenMaxX), std::clamp(at.y, kScreenMin, kScreenMaxY)};
    // A touch on a HUD button would press it; the view is moved to the soldier after the zoom.
    if (isOnShownItem(at))
        at = kCrossHair;
    fingers_.tap(at);
    fingers_.wait(kZoomFrames);
}

Enemy* GamePlayer::currentTarget(Battlefield& field) {
    const bool stillThere =
        target_ && std::any_of(field.enemies.begin(), field.enemies.end(), [&](const eng::RefPtr<Enemy>& e) {
            return e.get() == target_ && isLiveSoldier(*e) && aimBoxOf(*e) >= 0 &&
                   aimPointIn(enemyBox(*e, aimBoxOf(*e)));
        });
    if (!stillThere || target_ == avoided_)
        target_ = chooseTarget(field, aimPointOnField(field), avoided_);
    return target_;
}

void GamePlayer::aimAndFire(Battlefield& field, Scope& scope) {
    Enemy* target = currentTarget(field);
    if (!target) {
        fingers_.liftSlide();
        return;
    }
    const int box = aimBoxOf(*target);
    const eng::Vec2 wanted = fieldPositionFor(*aimPointIn(enemyBox(*target, box)));
    const eng::Vec2 now = field.position();
    if (std::abs(wanted.x - now.x) > kAimTolerance || std::abs(wanted.y - now.y) > kAimTolerance) {
        if (progress_.aimMode == AimingModeChooser::kTilt)
            tiltAim_ = wanted;
        else
            slideTowards(field, wanted);
        return;
    }
    if (!isUnderCrossHair(field, *target, box))
        return; // the figure's frame changed under the aim; aim again next frame
    if (wouldHitHostage(field)) {
        avoided_ = target;
        avoidFrames_ = kAvoidFrames;
        target_ = nullptr;
        return;
    }
    if (scope.shellState != Scope::kShellReady || !scope.isVisible() || !canShoot())
        return;
    if (!field.fireButton || !isInRunningScene(field.fireButton.get()))
        return;
    fingers_.tap(screenCentre(field.fireButton.get()));
}

void GamePlayer::slideTowards(Battlefield& field, eng::Vec2 wanted) {
    SlideControl* control = field.slideControl.get();
    if (!control || !isInRunningScene(control)) {
        fingers_.liftSlide();
        return;
    }
    if (fingers_.isSliding() && slideControl_ != control)
        fingers_.liftSlide(); // the finger went down on a control that is gone
    const eng::Vec2 now = field.position();
    if (!fingers_.isSliding()) {
        // Start where the finger has room to travel the way it must: the view moves opposite to
        // the finger, at twice its distance.
        eng::Vec2 start{wanted.x > now.x ? kSlideMaxX : kSlideMinX,
                        wanted.y > now.y ? kSlideMaxY : kSlideMinY};
        if (isOnShownItem(start))
            start = {150, 100};
        fingers_.slideTo(start);
        slideControl_ = control;
        if (!control->dragging)
            return;
    }
    const eng::Vec2 from{static_cast<float>(control->touchStartX), static_cast<float>(control->touchStartY)};
    const eng::Vec2 view{static_cast<float>(control->viewStartX), static_cast<float>(control->viewStartY)};
    const float factor = SlideControl::kDragFactor;
    eng::Vec2 at{from.x - (wanted.x - view.x) / factor, from.y - (wanted.y - view.y) / factor};
    const bool reachable =
        at.x >= kScreenMin && at.x <= kScreenMaxX && at.y >= kScreenMin && at.y <= kScreenMaxY;
    at = {std::clamp(at.x, kScreenMin, kScreenMaxX), std::clamp(at.y, kScreenMin, kScreenMaxY)};
    fingers_.slideTo(at);
    // At the screen's edge the finger lifts, to go down again where it has room.
    if (!reachable)
        fingers_.liftSlide();
}

void GamePlayer::tiltTowards(Battlefield& field, std::optional<eng::Vec2> wanted) {
    if (field.scale() != kScopeScale)
        return;
    // The view moves by minus the tilt velocity each frame; the velocity keeps 2 % of itself
    // and adds the reading times the weapon's factor.
    const double k = g_GunTable[progress_.carriedGun][GUN_TILT] - 22;
    eng::Vec2 step{0, 0};
    if (wanted) {
        const eng::Vec2 now = field.position();
        step = {std::clamp(wanted->x - now.x, -kTiltStep, kTiltStep),
                std::clamp(wanted->y - now.y, -kTiltStep, kTiltStep)};
    }
    const double ax = std::clamp((-step.x - field.tiltX * 0.02) / k, -kMaxTilt, kMaxTilt);
    const double ay = field.tiltBaseY + std::clamp((-step.y - field.tiltY * 0.02) / k, -kMaxTilt, kMaxTilt);
    fingers_.tilt(ax, ay);
}

bool GamePlayer::canShoot() const {
    const int gun = progress_.carriedGun;
    const int missionRoundsPrice = static_cast<int>(g_GunTable[gun][GUN_AMMO_PRICE] * 1.5);
    if (progress_.bullets[gun] <= 0 && progress_.money < missionRoundsPrice)
        return false;
    // The press that wears the weapon out opens the repair offer; without the money for it the
    // weapon is done for this mission.
    if (progress_.gunCondition[gun] <= kWearPerShot &&
        progress_.money < MissionHub::gunRepairCost(progress_, gun))
        return false;
    return true;
}

// --- The mission's pop-ups ----------------------------------------------------------------------

void GamePlayer::onPaused(Hud& hud) {
    if (progress_.aimMode != wantedMode())
        tapItemAt(hud.pausePanel, kPanelMode);
    else
        tapItemAt(hud.pausePanel, kPanelResume);
}

void GamePlayer::onModeChooser(eng::Node& chooser) {
    auto& modes = static_cast<AimingModeChooser&>(chooser);
    tapItem(wantedMode() == AimingModeChooser::kTilt ? modes.tiltItem : modes.slideItem);
}

void GamePlayer::onRevive(Hud& hud) {
    tapItemAt(hud.revivePanel, progress_.money >= Hud::kRevivePrice ? kRevive : kGiveUp);
}

void GamePlayer::onResult(ScreenKind kind, eng::Node& result) {
    if (kind == ScreenKind::Failure) {
        tapItemAt(&result, kFailureRetry);
        return;
    }
    if (!tapItemAt(&result, kSuccessNext))
        tapItemAt(&result, kSuccessBack);
}

} // namespace autoplay
