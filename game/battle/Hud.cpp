/*
 * Lays out the mission HUD and each frame turns the shared Mission and SavedProgress into bars,
 * numbers, sounds and hints. Health, shield and clock live in the Mission, while bullets, med kits
 * and equipment live in the progress, so the handlers here change those objects and then refresh
 * the widgets. Regeneration, med kits and ammunition purchases are decided by rule functions,
 * whose results tell the HUD what to show. init must fill in the Mission before it builds the
 * numbers, and it starts the schedules last, when the widgets that update touches exist.
 */
#include "game/battle/Hud.h"
#include "game/battle/Scope.h"

#include "engine/actions/IntervalActions.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/battle/BattleLinks.h"
#include "game/battle/BattleState.h"
#include "game/battle/Battlefield.h"
#include "game/battle/PlayerRules.h"
#include "game/shell/DrawHelpers.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameTables.h"
#include "game/shell/MissionName.h"
#include "game/shell/MissionScene.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/Sound.h"
#include "game/shell/ThumbSize.h"

#include <cstdio>
#include <string>

namespace {

constexpr float kClockInterval = 1.0f;
constexpr int kFirstMissionSeconds = 300;
constexpr int kEndlessStartSeconds = 1;
constexpr int kFirstHelpStep = -1;
constexpr int kNoHelpStep = 30; // past every step of the help sequence
constexpr eng::Vec2 kShieldDown{0, -350};
constexpr eng::Vec2 kShieldUp{0, 0};
constexpr float kShieldMoveSeconds = 1.0f;
constexpr int kRegenFrames = 120;
constexpr float kLowHealth = 0.3f;
constexpr int kHeartbeatFrames = 60;
constexpr float kShieldHintHealth = 0.5f;
constexpr uint8_t kBarShadowOpacity = 50;
constexpr int kPriceZ = 600;

// The menu item passes itself to its callback; the wrapper drops that argument so that handlers
// can be plain functions without parameters.
eng::MenuItemImage* frameItem(const char* normal, const char* selected, std::function<void()> action) {
    return thumbSized(
        eng::MenuItemImage::createWithFrameNames(normal, selected, [action](eng::MenuItem*) { action(); }));
}

void placeFrame(eng::Node* parent, const char* frame, eng::Vec2 anchor, eng::Vec2 at, float scale = 1) {
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(frame);
    picture->setAnchorPoint(anchor);
    picture->setPosition(at);
    picture->setScale(scale);
    parent->addChild(picture);
}

} // namespace

Hud::Hud(MissionScene& host, Mission& mission, SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings), host_(&host), mission_(&mission) {
    // RunSettings outlives the HUD, so the kill count of an earlier run has to be cleared here,
    // before the first endless score is worked out.
    settings_.endlessKills = 0;
    // The help plays only on level 0 before its first star. Any other start takes a step above
    // kLastHelpStep, which makes isHelpRunning false from the beginning.
    helpStep = settings_.level == 0 && progress_.levelStars[0] == 0 ? kFirstHelpStep : kNoHelpStep;
}

Hud::~Hud() {
    // The battlefield and the scope may outlive the HUD and hold plain pointers to it, so both are
    // told to drop them. Either link can already be null if that layer went first.
    if (battlefield_)
        battlefield_->forget(this);
    if (scope_)
        scope_->forget(this);
}

Hud* Hud::create(MissionScene& host, Mission& mission, SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new Hud(host, mission, progress, settings), [](Hud* l) { return l->init(); });
}

bool Hud::init() {
    if (!Layer::init())
        return false;
    mission_->health = 1.0f;
    // Endless begins at 1 so that the score's division is valid from the first frame. Other levels
    // after the first get time by their enemies: 20 of them give 6 * 20 + 25 = 145 seconds.
    if (settings_.level == kEndlessLevel)
        mission_->clock = kEndlessStartSeconds;
    else if (settings_.level == 0)
        mission_->clock = kFirstMissionSeconds;
    else
        mission_->clock = 6 * levelEnemyTotal(progress_, settings_.level) + 25;

    buildHud();
    buildNumbers();
    buildPausePanel();
    buildRevivePanel();
    if (settings_.level == kEndlessLevel)
        buildScorePanel();

    setKeypadEnabled(true);
    scheduleUpdate();
    schedule(
        "gameTime", [this](float dt) { gameTime(dt); }, kClockInterval);
    return true;
}

// --- Layout -------------------------------------------------------------------------------------

void Hud::buildHud() {
    shieldSprite = eng::Sprite::createWithSpriteFrameName("dun_bg.png");
    shieldSprite->setAnchorPoint({0, 0});
    shieldSprite->setPosition(kShieldDown);
    addChild(shieldSprite);

    struct Plate {
        const char* frame;
        eng::Vec2 at;
    };
    for (const Plate& p :
         {Plate{"ui_hp.png", {90, 479}}, Plate{"ui_time.png", {270, 475}}, Plate{"ui_score.png", {435, 475}}})
        placeFrame(this, p.frame, {0, 1}, p.at);
    buildBars();
    addMissionName(this, settings_.level, {230, 435}, 16);

    shieldToggle = thumbSized(eng::MenuItemToggle::create(
        {eng::MenuItemImage::createWithFrameNames("ui_dun_1.png", "ui_dun_1.png"),
         eng::MenuItemImage::createWithFrameNames("ui_dun_0.png", "ui_dun_0.png")},
        [this](eng::MenuItem*) { onShield(); }));
    shieldToggle->setAnchorPoint({0.5f, 0});
    shieldToggle->setPosition({400, 5});

    struct Button {
        const char* normal;
        const char* selected;
        eng::Vec2 anchor;
        eng::Vec2 at;
        void (Hud::*action)();
        eng::MenuItem* Hud::*slot;
    };
    // The last entry of each row is the member that keeps the item, or null when nothing needs it.
    // The actions are member pointers, so a new button needs just one more row here and its
    // handler.
    const Button buttons[] = {
        {"pause_menu.png", "pause_menu_1.png", {0, 1}, {5, 475}, &Hud::onPause, &Hud::pauseItem},
        {"ui_zd.png", "ui_zd.png", {0, 1}, {600, 475}, &Hud::onBuyBullets, nullptr},
        {"g_hp.png", "g_hp_1.png", {1, 1}, {795, 475}, &Hud::onMedKit, &Hud::medKitItem},
    };
    std::vector<eng::MenuItem*> items{shieldToggle};
    for (const Button& b : buttons) {
        eng::MenuItemImage* item =
            frameItem(b.normal, b.selected, [this, action = b.action] { (this->*action)(); });
        item->setAnchorPoint(b.anchor);
        item->setPosition(b.at);
        items.push_back(item);
        if (b.slot)
            this->*b.slot = item;
    }
    hudMenu = eng::Menu::createWithItems(items);
    hudMenu->setPosition({0, 0});
    addChild(hudMenu);
}

void Hud::buildBars() {
    // Over the plates the bars sit in.
    barBatch = eng::SpriteBatchNode::create("role_hp.png");
    addChild(barBatch, 1);
    // Each bar lies over a faint copy of itself that keeps the full length.
    auto makeBar = [this](eng::Vec2 at) {
        eng::Sprite* bar = eng::Sprite::createWithTexture(barBatch->texture());
        bar->setAnchorPoint({0, 0});
        bar->setPosition(at);
        barBatch->addChild(bar, 1);
        eng::Sprite* shadow = eng::Sprite::createWithTexture(barBatch->texture());
        shadow->setAnchorPoint({0, 0});
        shadow->setOpacity(kBarShadowOpacity);
        bar->addChild(shadow, -1);
        return bar;
    };
    healthBar = makeBar({145, 451});
    // Without worn equipment (a negative number) the plate, the icon and the bar are all left out
    // and equipBar stays null.
    if (progress_.wornEquipment >= 0) {
        placeFrame(this, "ui_fly_bg.png", {0, 1}, {90, 448});
        char icon[32];
        std::snprintf(icon, sizeof icon, "ui_fly_%d.png", progress_.wornEquipment);
        placeFrame(this, icon, {0.5f, 0.5f}, {110, 430}, 0.7f);
        equipBar = makeBar({145, 420});
    }
}

void Hud::buildNumbers() {
    addNumberLabel(this, mission_->clock, 0.8f, {360, 470}, kClockTag);
    // The label is first created as a plain number and then set through the clock display under
    // the same tag, so it has to be added before this call.
    showClock(this, mission_->clock, kClockTag);
    addNumberLabel(this, progress_.bullets[progress_.carriedGun], 0.8f, {640, 470}, kBulletsTag);
    addNumberLabel(this, progress_.medkits, 0.6f, {770, 450}, kMedKitsTag);
    addNumberLabel(this, 0, 0.8f, {525, 470}, kEnemiesTag);
}

// --- Per-frame rules ----------------------------------------------------------------------------

void Hud::update(float) {
    if (settings_.level == kEndlessLevel)
        updateEndlessScore();
    regenerateBehindShield();
    showNumber(this, progress_.medkits, kMedKitsTag);
    showHealth();
    // Runs after showHealth, which skips health at or below zero. Health is set to exactly 0
    // before a med kit is tried, and the kit is used without a press; only when none is left does
    // the mission go to endOutOfHealth.
    if (mission_->health <= 0) {
        mission_->health = 0;
        if (progress_.medkits >= 1)
            onMedKit();
        else
            endOutOfHealth();
    }
    checkClock();
    showEquipment();
}

void Hud::updateEndlessScore() {
    const float kills = static_cast<float>(settings_.endlessKills);
    // The clock is a divisor, so it must never be 0 here. With 20 kills at clock 80 the score is
    // 20 / 80 * 20 * 100 = 500, and doubling the kills at the same clock makes it four times as
    // high.
    settings_.endlessScore = static_cast<int>(kills / static_cast<float>(mission_->clock) * kills * 100);
    if (scoreLabel)
        scoreLabel->setString(std::to_string(settings_.endlessScore));
}

void Hud::regenerateBehindShield() {
    if (mission_->shield != 1)
        return;
    // Only frames with the shield up are counted, and the rule is applied once the count passes
    // 120. The count then starts again whether or not health was regained.
    if (++shieldTicks <= kRegenFrames)
        return;
    // The rule changes the mission's health itself, and its result only decides on the pulse, so
    // healing does not depend on the host or on the effect being created.
    if (regainHealthBehindShield(*mission_))
        if (MissionScene* host = host_)
            if (EffectSprite* pulse = EffectSprite::create(progress_, host->frameCache,
                                                           SpriteEffectId::kHealPulse, {400, 240}, 1))
                addChild(pulse);
    shieldTicks = 0;
}

void Hud::showHealth() {
    if (mission_->health <= 0)
        return;
    // The bar is cut to the share of health left: at 0.5 it is 28.5 wide out of 57.
    healthBar->setTextureRect({0, 0, mission_->health * kBarWidth, kBarHeight});
    if (mission_->health < kLowHealth) {
        // The beat sounds once the count passes 60 and the count restarts, which spaces the beats
        // 61 low-health frames apart.
        if (++heartbeatTicks > kHeartbeatFrames) {
            playSound(progress_, "xintiao_", 0);
            heartbeatTicks = 0;
        }
    }
    if (mission_->health <= kShieldHintHealth && progress_.shieldHintShown == 0) {
        if (MissionScene* host = host_)
            if (EffectSprite* hint = EffectSprite::create(progress_, host->frameCache,
                                                          SpriteEffectId::kShieldHint, {400, 160}, 1))
                addChild(hint);
        // Saved at once, so the hint stays a one-time event even if the mission is left before its
        // end. This happens whether or not the effect appeared.
        progress_.shieldHintShown = 1;
        saveData(progress_);
    }
}

void Hud::showEquipment() {
    // The first test also protects the array index below, since a negative number stands for no
    // equipment.
    if (progress_.wornEquipment < 0 || !equipBar)
        return;
    const float condition = progress_.equipmentCondition[progress_.wornEquipment];
    if (condition >= 0)
        equipBar->setTextureRect({0, 0, condition * kBarWidth, kBarHeight});
}

// --- Buttons ------------------------------------------------------------------------------------

void Hud::onShield() {
    if (Battlefield* battlefield = battlefield_)
        battlefield->lowerScope();
    // The old slide is stopped so that a quick second press turns the shield round from where it
    // stands. The new slide takes a full second whatever distance is left: halfway up, at -175, it
    // needs that second for the remaining 175.
    shieldSprite->stopAllActions();
    if (mission_->shield == 0) {
        playSound(progress_, "fy_", 1);
        shieldSprite->runAction(eng::MoveTo::create(kShieldMoveSeconds, kShieldUp));
        shieldTicks = 0;
        // The mission's flag changes with the press, not when the slide ends, so the shield counts
        // as raised from the start of its movement.
        mission_->shield = 1;
    } else {
        playSound(progress_, "fy_", 0);
        shieldSprite->runAction(eng::MoveTo::create(kShieldMoveSeconds, kShieldDown));
        mission_->shield = 0;
    }
}

void Hud::onMedKit() {
    playSound(progress_, "button_", 0);
    // The click is heard even when the rule refuses the kit. On success the bar is filled here
    // directly, because update may call this after showHealth has already run for the frame.
    if (useMedKit(*mission_, progress_))
        healthBar->setTextureRect({0, 0, kBarWidth, kBarHeight});
}

void Hud::onBuyBullets() {
    playSound(progress_, "weixiu_", 0);
    MissionScene* host = host_;
    // The purchase is already complete when the result arrives, so the label simply reads the new
    // bullet count. The price in the result feeds the floating tag, and a refusal is shown only if
    // there is a host to carry the message.
    if (const AmmoPurchase bought = buyMissionAmmoPack(progress_); bought.bought) {
        showNumber(this, progress_.bullets[progress_.carriedGun], kBulletsTag);
        if (eng::Node* tag = makeBattleEffect(progress_, BattleEffectId::kAmmoPrice, {600, 430},
                                              static_cast<float>(bought.price)))
            addChild(tag, kPriceZ);
    } else if (host) {
        showNoMoneyEffect(host, settings_, host->frameCache);
    }
}
