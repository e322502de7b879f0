// The mission's course, on the HUD's fields: the one-second clock, the first mission's help
// sequence, pausing, the revive offer and the ends that lead to a result screen.
#include "engine/actions/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scheduler.h"
#include "game/battle/AimingModeChooser.h"
#include "game/battle/BattleLinks.h"
#include "game/battle/Battlefield.h"
#include "game/battle/FailureScreen.h"
#include "game/battle/GamePause.h"
#include "game/battle/Hud.h"
#include "game/battle/PlayerRules.h"
#include "game/battle/Scope.h"
#include "game/battle/SuccessScreen.h"
#include "game/shell/DrawHelpers.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameTables.h"
#include "game/shell/MissionScene.h"
#include "game/shell/Navigation.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/Sound.h"
#include "game/shell/TextConvert.h"
#include "game/shell/ThumbSize.h"
#include "game/shell/TouchBlocker.h"

#include <functional>

namespace {

constexpr int kCountdownFrom = 10;
// Upper bound for both help lists. The slide list ends at step 22, so in that mode steps 23 to 27
// match no entry; an entry added past 27 would not run until this is raised.
constexpr int kLastTiltHelpStep = 27;
// The z orders from here to kArrowZ rank children of the host scene; kPanelZ and kRevivePanelZ
// rank children of the HUD, so the two groups are not compared with each other.
constexpr int kModeChooserZ = 100;
constexpr int kHelpPagesZ = 16;
constexpr int kSuccessZ = 20;
// Result screens stand above the not-enough-money notice (z 10) that a refused revive may have
// left running, so nothing covers their buttons.
constexpr int kFailureZ = 20;
constexpr int kArrowZ = 1000;
constexpr uint8_t kDimOpacity = 160;
constexpr float kPanelBlockerScale = 1000;
constexpr int kPanelZ = 100;
constexpr int kRevivePanelZ = 101; // over the endless score panel
constexpr int kPanelButtonsZ = 10;

} // namespace

// One step of the first mission's help: what the HUD does when the clock reaches it.
struct Hud::HelpAction {
    // Compared for equality with helpStep, so ticks whose number has no entry pass with nothing
    // done.
    int step;
    // Takes the HUD as an argument because the lists are static and outlive any one HUD; a
    // captured pointer would go stale with the next mission.
    std::function<void(Hud&)> run;
};

// --- The one-second clock -----------------------------------------------------------------------

void Hud::gameTime(float) {
    MissionScene* host = host_;
    // A count that starts at -1 becomes 0 on the first tick and opens the aiming choice one tick
    // before the help's step 1. A count that starts at 0 or higher skips the choice.
    if (++helpStep == 0 && host)
        if (AimingModeChooser* chooser = AimingModeChooser::create(battlefield_, progress_))
            host->addChild(chooser, kModeChooserZ);
    runHelpStep(helpStep);
    tickClock();
}

void Hud::tickClock() {
    if (settings_.level == kEndlessLevel) {
        ++mission_->clock;
    } else {
        --mission_->clock;
        // Sounds for 10 down to 0. On the tick after 0 the clock is briefly -1, which fails the
        // first test, so the sound for 0 is not repeated before the clamp below.
        if (mission_->clock >= 0 && mission_->clock <= kCountdownFrom)
            playSound(progress_, "Ghost_Count_", mission_->clock);
        if (mission_->clock < 1)
            mission_->clock = 0;
    }
    showClock(this, mission_->clock, kClockTag);
    // The endless mission shows its kills; the others show the soldiers left, those still to come
    // plus those standing: 5 and 3 give 8.
    int left = settings_.endlessKills;
    if (settings_.level != kEndlessLevel)
        left = mission_->enemiesToSpawn + mission_->liveEnemies;
    showNumber(this, left, kEnemiesTag);
}

void Hud::checkClock() {
    if (settings_.level == kEndlessLevel || mission_->clock >= 1)
        return;
    mission_->clock = 0;
    offerRevive();
}

// --- The first mission's help -------------------------------------------------------------------

void Hud::runHelpStep(int step) {
    // Every other mission starts its count past the last step.
    if (step < 1 || step > kLastTiltHelpStep)
        return;
    for (const HelpAction& a : progress_.aimMode == 0 ? tiltHelp() : slideHelp())
        if (a.step == step)
            a.run(*this);
}

void Hud::openScopeAt(eng::Vec2 at) {
    if (Battlefield* battlefield = battlefield_)
        battlefield->raiseScope(at);
}

void Hud::showFirstHelpArrow() {
    toast(34);
    // The host's child list keeps an earlier arrow alive, so replacing the pointer alone would
    // leave the old one on screen.
    removeArrow();
    if (MissionScene* host = host_) {
        helpArrow =
            EffectSprite::create(progress_, host->frameCache, SpriteEffectId::kHelpArrow, {220, 216}, 1);
        if (helpArrow)
            host->addChild(helpArrow.get(), kArrowZ);
    }
}

void Hud::fireDemonstrationShot() {
    hideArrow();
    if (Scope* s = scope_) {
        // Tilt step 14 holds the breath and step 21 comes here, so it is let go before the shot.
        // The slide list holds none and makes the same call at step 16.
        s->releaseBreath();
        s->pressFire();
    }
}

void Hud::openScopeWithoutArrow(eng::Vec2 at) {
    hideArrow();
    openScopeAt(at);
}

// The help's last use of the arrow: it is dropped rather than hidden, and showArrow does nothing
// from then on.
void Hud::pointAtTarget(eng::Vec2 at) {
    removeArrow();
    openScopeAt(at);
}

void Hud::pointAt(eng::Vec2 at, int message) {
    showArrow(at);
    toast(message);
}

// Sliding: the arrow walks the touch area, then the fire button and the target.
const std::vector<Hud::HelpAction>& Hud::slideHelp() {
    static const std::vector<HelpAction> steps = {
        {1, [](Hud& h) { h.showFirstHelpArrow(); }},
        {4,
         [](Hud& h) {
             h.openScopeWithoutArrow({220, 216});
         }},
        {6,
         [](Hud& h) {
             h.pointAt({250, 150}, 46);
         }},
        {9,
         [](Hud& h) {
             // From {250, 150}, where step 6 put it, the arrow travels 200 to the left while the
             // battlefield shifts 68 to the right; equal times make both stop together.
             if (h.helpArrow)
                 h.helpArrow->runAction(eng::MoveTo::create(1.7f, {50, 150}));
             h.moveBattlefieldBy({68, 0}, 1.7f);
         }},
        {13,
         [](Hud& h) {
             h.pointAt({755, 45}, 37);
         }},
        {16, [](Hud& h) { h.fireDemonstrationShot(); }},
        {18,
         [](Hud& h) {
             h.pointAt({300, 300}, 38);
         }},
        {21,
         [](Hud& h) {
             h.pointAtTarget({200, 200});
         }},
        {22, [](Hud& h) { h.toast(39); }},
    };
    return steps;
}

// Tilting: the view drifts as a tilted phone would move it, then breath, fire and the target.
const std::vector<Hud::HelpAction>& Hud::tiltHelp() {
    static const std::vector<HelpAction> steps = {
        {1, [](Hud& h) { h.showFirstHelpArrow(); }},
        {4,
         [](Hud& h) {
             h.openScopeWithoutArrow({220, 216});
         }},
        {6, [](Hud& h) { h.toast(35); }},
        {9,
         [](Hud& h) {
             h.moveBattlefieldBy({300, 100}, 1.7f);
         }},
        {11,
         [](Hud& h) {
             h.pointAt({45, 45}, 36);
         }},
        {14,
         [](Hud& h) {
             h.hideArrow();
             if (Scope* s = h.scope_)
                 s->holdBreath();
             // With the move at step 9 this adds up to {300 - 232, 100 - 100} = {68, 0}, the slide
             // list's single shift, so both lists reach their scope opening at {200, 200} with the
             // field moved equally. Change the moves together.
             h.moveBattlefieldBy({-232, -100}, 3.0f);
         }},
        {18,
         [](Hud& h) {
             h.pointAt({755, 45}, 37);
         }},
        {21, [](Hud& h) { h.fireDemonstrationShot(); }},
        {23,
         [](Hud& h) {
             h.pointAt({300, 300}, 38);
         }},
        {26,
         [](Hud& h) {
             h.pointAtTarget({200, 200});
         }},
        {27, [](Hud& h) { h.toast(39); }},
    };
    return steps;
}

void Hud::toast(int message) {
    showMissionDialog(host_, progress_, settings_, g_sMessage[message], DialogId::kSideNotice);
}

// Moves an arrow that exists; before showFirstHelpArrow and after removeArrow there is none and
// the call does nothing.
void Hud::showArrow(eng::Vec2 at) {
    if (!helpArrow)
        return;
    helpArrow->setPosition(at);
    helpArrow->setVisible(true);
}

void Hud::hideArrow() {
    if (helpArrow)
        helpArrow->setVisible(false);
}

void Hud::removeArrow() {
    if (helpArrow)
        helpArrow->removeFromParent(true);
    helpArrow.reset();
}

void Hud::moveBattlefieldBy(eng::Vec2 delta, float seconds) {
    // The goal is fixed from the position at the time of the call, so a move begun before the last
    // one ended would add its delta to a halfway point. The tilt list leaves five ticks between
    // its two moves.
    if (Battlefield* battlefield = battlefield_)
        battlefield->runAction(eng::MoveTo::create(seconds, battlefield->position() + delta));
}

// --- Pause --------------------------------------------------------------------------------------

void Hud::onPause() {
    playSound(progress_, "button_", 0);
    pausePanel->setVisible(true);
    if (Battlefield* battlefield = battlefield_)
        if (battlefield->isScopeOpen())
            battlefield->lowerScope();
    // Stops the director as a whole until onPlay or onBack resumes it. The revive offer and the
    // result screens use pauseMission instead, and keyBackClicked detects that by asking about the
    // HUD's own timers.
    eng::Director::instance().pause();
}

void Hud::keyBackClicked() {
    // Not while the mission is frozen under the revive offer or a result screen: the director
    // would stay paused into whatever screen comes next.
    if (eng::Director::instance().scheduler().isTargetPaused(this))
        return;
    pausePanel->setVisible(true);
    eng::Director::instance().pause();
}

void Hud::onPlay() {
    playSound(progress_, "button_", 0);
    eng::Director::instance().resume();
    pausePanel->setVisible(false);
}

void Hud::onAimingMode() {
    playSound(progress_, "button_", 0);
    if (MissionScene* host = host_)
        if (AimingModeChooser* chooser = AimingModeChooser::create(battlefield_, progress_)) {
            // Opened over the pause panel, so picking a mode must not restart the director; onPlay
            // does that when the player returns to the mission.
            chooser->keepsPause = true;
            host->addChild(chooser, kModeChooserZ);
        }
}

void Hud::onHelp() {
    playSound(progress_, "button_", 0);
    if (MissionScene* host = host_)
        if (eng::Node* pages = makeScreen(Screen::HelpPages))
            host->addChild(pages, kHelpPagesZ);
}

void Hud::onBack() {
    playSound(progress_, "button_", 0);
    eng::Director::instance().resume();
    leaveMissionTo(progress_, settings_, FrontEndScreen::Hub);
    removeFromParent(true);
}

// --- Ends and the revive offer ------------------------------------------------------------------

void Hud::endOutOfHealth() {
    // Running out of health is the normal end of an endless run: it counts as a success and brings
    // no revive offer.
    if (settings_.level == kEndlessLevel) {
        finishWithResult(true);
        return;
    }
    healthBar->setTextureRect({0, 0, 0, kBarHeight});
    offerRevive();
}

// Reached when a timed mission runs out of health or time. The offer is left either through
// revive, which lifts the pause, or through onGiveUp, which goes on to the result.
void Hud::offerRevive() {
    if (battlefield_)
        pauseMission(*battlefield_);
    revivePanel->setVisible(true);
}

void Hud::finishWithResult(bool success) {
    // removeFromParent below may give up the last other reference, so this one keeps the HUD alive
    // until the method is done.
    eng::RefPtr<Hud> keep(this);
    hudMenu->setVisible(false);
    if (Battlefield* battlefield = battlefield_)
        battlefield->lowerScope();
    if (battlefield_)
        pauseMission(*battlefield_);
    // The result screen reads the HUD's clock while it is built, so the HUD goes only after.
    if (MissionScene* host = host_) {
        if (success) {
            // In a timed mission the clock holds the seconds left, in the endless one the seconds
            // survived.
            if (SuccessScreen* result = SuccessScreen::create(mission_->clock, progress_, settings_))
                host->addChild(result, kSuccessZ);
        } else if (FailureScreen* result = FailureScreen::create(progress_, settings_)) {
            host->addChild(result, kFailureZ);
        }
    }
    removeFromParent(true);
}

void Hud::onBuyRevive() {
    playSound(progress_, "button_", 0);
    if (buyRevive(*mission_, progress_).revived)
        revive();
    else if (MissionScene* host = host_) {
        showNoMoneyEffect(host, settings_, host->frameCache);
    }
}

// Undoes offerRevive and nothing more. The clock must be above 0 again by the time checkClock next
// runs, or a timed mission would get the offer straight back.
void Hud::revive() {
    if (battlefield_)
        resumeMission(*battlefield_);
    revivePanel->setVisible(false);
}

void Hud::onGiveUp() {
    eng::Director::instance().resume();
    finishWithResult(settings_.level == kEndlessLevel);
}

void Hud::onAcceptGunOffer() {
    showMissionDialog(host_, progress_, settings_, std::string(g_sMessage[26]) + toText(offeredGunPrice()),
                      DialogId::kMissionGunOffer);
}

void Hud::onDeclineGunOffer() {
    gunOffer->setVisible(false);
}

// --- Panels -------------------------------------------------------------------------------------

namespace {

// The panel starts hidden and belongs to `parent`; the returned pointer is borrowed. The dimming
// layer goes in first, so that what callers add at the same z draws over it.
eng::Node* makePanel(eng::Node* parent, int z) {
    eng::Node* panel = eng::Node::create();
    panel->setVisible(false);
    parent->addChild(panel, z);
    if (eng::LayerColor* dim = eng::LayerColor::create({0, 0, 0, kDimOpacity})) {
        dim->setAnchorPoint({0, 0});
        dim->setPosition({0, 0});
        panel->addChild(dim);
    }
    addTouchBlocker(panel, kPanelBlockerScale);
    return panel;
}

void placeFrame(eng::Node* parent, const char* frame, eng::Vec2 at, float scale = 1) {
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(frame);
    picture->setPosition(at);
    picture->setScale(scale);
    parent->addChild(picture);
}

struct PanelButton {
    const char* normal;
    const char* selected;
    eng::Vec2 at;
    eng::Vec2 anchor;
    std::function<void()> action;
};

eng::Menu* addButtons(eng::Node* parent, const std::vector<PanelButton>& buttons, int z = 0) {
    std::vector<eng::MenuItem*> items;
    for (const PanelButton& b : buttons) {
        // The callers pass temporary lists, so each callback takes its own copy of the action; a
        // reference to `b` would dangle by the time the button is pressed.
        eng::MenuItemImage* item = thumbSized(eng::MenuItemImage::createWithFrameNames(
            b.normal, b.selected, [action = b.action](eng::MenuItem*) { action(); }));
        item->setAnchorPoint(b.anchor);
        item->setPosition(b.at);
        items.push_back(item);
    }
    eng::Menu* menu = eng::Menu::createWithItems(items);
    // With the menu at the origin, button positions are read in the coordinates of `parent`.
    menu->setPosition({0, 0});
    parent->addChild(menu, z);
    return menu;
}

constexpr eng::Vec2 kCentre{0.5f, 0.5f};

} // namespace

void Hud::buildPausePanel() {
    pausePanel = makePanel(this, kPanelZ);
    placeFrame(pausePanel, "pause_bg.png", {400, 240}, 1.6f);
    addButtons(pausePanel,
               {
                   {"pause_play.png", "pause_play_1.png", {400, 340}, kCentre, [this] { onPlay(); }},
                   {"b_mont.png", "b_mont_1.png", {400, 272}, kCentre, [this] { onAimingMode(); }},
                   {"pause_help.png", "pause_help_1.png", {400, 208}, kCentre, [this] { onHelp(); }},
                   {"bank_cangku.png", "bank_cangku_1.png", {400, 140}, kCentre, [this] { onBack(); }},
               },
               kPanelButtonsZ);
}

void Hud::buildRevivePanel() {
    revivePanel = makePanel(this, kRevivePanelZ);
    placeFrame(revivePanel, "fh_bg.png", {400, 190});
    addButtons(revivePanel, {
                                {"fh_ok.png", "fh_ok.png", {500, 100}, kCentre, [this] { onBuyRevive(); }},
                                {"fh_exit.png", "fh_exit.png", {300, 100}, kCentre, [this] { onGiveUp(); }},
                            });
    gunOffer = eng::Node::create();
    // Everything on the offer is placed from this point: the buy button's {100, -140} lands at
    // {486, 210} on the panel, the close button's {225, 80} at {611, 430}.
    gunOffer->setPosition({386, 350});
    // Read once, when the panel is built: a player who already owns the gun is not shown the
    // offer.
    gunOffer->setVisible(progress_.gunOwnership[kOfferedGun] == 0);
    revivePanel->addChild(gunOffer, 1);
    placeFrame(gunOffer, "u_over_gun.png", {0, 0});
    addButtons(
        gunOffer,
        {
            {"u_over_buy.png", "u_over_buy.png", {100, -140}, {0.5f, 0}, [this] { onAcceptGunOffer(); }},
            {"u_obuy_exit.png", "u_obuy_exit.png", {225, 80}, kCentre, [this] { onDeclineGunOffer(); }},
        });
}

void Hud::buildScorePanel() {
    // A plain node rather than one from makePanel: visible from the start, with no dimming and no
    // touch blocker, so it can stay up during play.
    eng::Node* panel = eng::Node::create();
    addChild(panel, kPanelZ);
    drawString(panel, std::string(g_sMessage[40]) + toText(progress_.endlessBestScore), {180, 380}, 19, 300);
    drawString(panel, g_sMessage[41], {180, 350}, 19, 300);
    scoreLabel = eng::LabelAtlas::create("0", "fps_images.png", 23, 32, '0');
    if (scoreLabel) {
        scoreLabel->setPosition({120, 339});
        // The score reads on from its position, after the words before it, however long it grows.
        scoreLabel->setAnchorPoint({0, 0.5f});
        scoreLabel->setScale(0.55f);
        panel->addChild(scoreLabel, 1);
    }
}
