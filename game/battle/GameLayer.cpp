/*
 * Builds the mission display and runs the player's side of the fight on it: health, shield, med
 * kits, bullets and the endless score. init sets the starting health and clock, lays out the
 * widgets and only then starts the per-frame update and the one-second clock. Each update applies
 * the shield's healing, redraws the bars and deals with health that has run out, while the button
 * handlers change the same values between frames. Much of that state is global, such as the level,
 * the carried weapon, the bullets, the med kits and the shield flag, and the layer publishes
 * itself through g_global().
 */
#include "game/battle/GameLayer.h"

#include "engine/actions/IntervalActions.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/battle/BattleLinks.h"
#include "game/battle/BattleState.h"
#include "game/battle/ScreenLayer.h"
#include "game/shell/DrawHelpers.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameTables.h"
#include "game/shell/Global.h"
#include "game/shell/InScene.h"
#include "game/shell/MissionName.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunState.h"
#include "game/shell/Sound.h"
#include "game/shell/StarterRifle.h"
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
constexpr float kRegenStep = 0.15f;
constexpr float kLowHealth = 0.3f;
constexpr int kHeartbeatFrames = 60;
constexpr float kShieldHintHealth = 0.5f;
constexpr uint8_t kBarShadowOpacity = 50;
constexpr int kAmmoPack = 20;
constexpr int kPriceZ = 600;
constexpr int kDailyMedKits = 6;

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

GameLayer::GameLayer() {
    g_global()->m_pGameLayer = this;
    // The kill count is global, so it has to be cleared here or the kills of the previous run
    // would count in this run's endless score.
    Full_DeadNpc = 0;
    // The help sequence starts only on level 0 while that level has no star; otherwise the step
    // begins past the end of the sequence.
    helpStep = GameLevel_Index == 0 && g_GameLevelStar[0] == 0 ? kFirstHelpStep : kNoHelpStep;
}

GameLayer::~GameLayer() {
    // Clears the link only if it still points here, so a newer layer that has already registered
    // itself is not unhooked when this one goes.
    if (g_global()->m_pGameLayer == this)
        g_global()->m_pGameLayer = nullptr;
}

GameLayer* GameLayer::create() {
    return eng::adoptCreated(new GameLayer, [](GameLayer* l) { return l->init(); });
}

bool GameLayer::init() {
    if (!Layer::init())
        return false;
    playerHealth = 1.0f;
    // The clock must be set before buildNumbers draws it. Endless starts at 1 because
    // updateEndlessScore divides by it, and ordinary levels get 6 seconds per enemy plus 25, so 10
    // enemies give 85 seconds.
    if (GameLevel_Index == kEndlessLevel)
        missionClock = kEndlessStartSeconds;
    else if (GameLevel_Index == 0)
        missionClock = kFirstMissionSeconds;
    else
        missionClock = 6 * levelEnemyTotal(GameLevel_Index) + 25;

    buildHud();
    buildNumbers();
    buildPausePanel();
    buildRevivePanel();
    if (GameLevel_Index == kEndlessLevel)
        buildScorePanel();

    setKeypadEnabled(true);
    scheduleUpdate();
    schedule(
        "gameTime", [this](float dt) { gameTime(dt); }, kClockInterval);
    return true;
}

// --- Layout -------------------------------------------------------------------------------------

void GameLayer::buildHud() {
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
    addMissionName(this, GameLevel_Index, {230, 435}, 16);

    shieldToggle = thumbSized(eng::MenuItemToggle::create(
        {eng::MenuItemImage::createWithFrameNames("ui_dun_1.png", "ui_dun_1.png"),
         eng::MenuItemImage::createWithFrameNames("ui_dun_0.png", "ui_dun_0.png")},
        [this](eng::MenuItem*) { onDun(); }));
    shieldToggle->setAnchorPoint({0.5f, 0});
    shieldToggle->setPosition({400, 5});

    struct Button {
        const char* normal;
        const char* selected;
        eng::Vec2 anchor;
        eng::Vec2 at;
        void (GameLayer::*action)();
        // Names the member that keeps the created item for later use; null means that no member
        // needs it, as for the ammunition button.
        eng::MenuItem* GameLayer::*slot;
    };
    const Button buttons[] = {
        {"pause_menu.png", "pause_menu_1.png", {0, 1}, {5, 475}, &GameLayer::onPause, &GameLayer::pauseItem},
        {"ui_zd.png", "ui_zd.png", {0, 1}, {600, 475}, &GameLayer::onAddZD, nullptr},
        {"g_hp.png", "g_hp_1.png", {1, 1}, {795, 475}, &GameLayer::onHp, &GameLayer::medKitItem},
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

void GameLayer::buildBars() {
    // Over the plates the bars sit in.
    barBatch = eng::SpriteBatchNode::create("role_hp.png");
    addChild(barBatch, 1);
    // Each bar lies over a faint copy of itself that keeps the full length.
    auto makeBar = [this](eng::Vec2 at) {
        // showHealth and showEquipment shorten a bar by narrowing its texture rectangle. The
        // shadow is a child sprite with its own rectangle, so it keeps its length while the bar
        // above it shrinks.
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
    // A negative index means that nothing is worn. equipBar is then never created, which is why
    // showEquipment tests it before drawing.
    if (GameEqul_Index >= 0) {
        placeFrame(this, "ui_fly_bg.png", {0, 1}, {90, 448});
        char icon[32];
        std::snprintf(icon, sizeof icon, "ui_fly_%d.png", GameEqul_Index);
        placeFrame(this, icon, {0.5f, 0.5f}, {110, 430}, 0.7f);
        equipBar = makeBar({145, 420});
    }
}

void GameLayer::buildNumbers() {
    // Each label is added under its own tag, and later refreshes such as setNumTag name the number
    // by that tag instead of holding a pointer.
    drawNum(this, missionClock, 0.8f, {360, 470}, kClockTag);
    setClockTag(this, missionClock, kClockTag);
    drawNum(this, gun_zd[GameGun_Index], 0.8f, {640, 470}, kBulletsTag);
    drawNum(this, GameHpNum, 0.6f, {770, 450}, kMedKitsTag);
    drawNum(this, 0, 0.8f, {525, 470}, kEnemiesTag);
}

// --- Per-frame rules ----------------------------------------------------------------------------

void GameLayer::update(float) {
    if (GameLevel_Index == kEndlessLevel)
        updateEndlessScore();
    regenerateBehindShield();
    setNumTag(this, GameHpNum, kMedKitsTag);
    showHealth();
    if (playerHealth <= 0) {
        playerHealth = 0;
        if (GameHpNum >= 1)
            onHp();
        else
            endOutOfHealth();
    }
    checkClock();
    showEquipment();
}

void GameLayer::updateEndlessScore() {
    const float kills = static_cast<float>(Full_DeadNpc);
    // The score is kills squared over the clock, times 100, cut to a whole number: 10 kills at
    // clock 40 give 10 / 40 * 10 * 100 = 250. The same kills are worth less as the clock's count
    // grows.
    Full_Score = static_cast<int>(kills / static_cast<float>(missionClock) * kills * 100);
    if (scoreLabel)
        scoreLabel->setString(std::to_string(Full_Score));
}

void GameLayer::regenerateBehindShield() {
    if (g_GameDunIndex != 1)
        return;
    // The counter must pass 120, so healing comes on the 121st frame behind the shield, and the
    // count then restarts. Health 0.4 becomes 0.55 with a pulse effect, while 0.9 would reach 1.05
    // and is cut to 1 without one.
    if (++shieldTicks <= kRegenFrames)
        return;
    playerHealth += kRegenStep;
    if (playerHealth < 1.0f) {
        if (InScene* host = g_global()->m_pInScene)
            if (EffectSprite* pulse = EffectSprite::creatEffectSprite(
                    host->frameCache, SpriteEffectId::kHealPulse, {400, 240}, 1))
                addChild(pulse);
    } else {
        playerHealth = 1.0f;
    }
    shieldTicks = 0;
}

void GameLayer::showHealth() {
    if (playerHealth <= 0)
        return;
    healthBar->setTextureRect({0, 0, playerHealth * kBarWidth, kBarHeight});
    if (playerHealth < kLowHealth) {
        // Below 0.3 health the heartbeat sounds on every 61st such frame. The count is kept, not
        // cleared, when health rises again, so the next low spell carries on from it.
        if (++heartbeatTicks > kHeartbeatFrames) {
            gSoundCreat("xintiao_", 0);
            heartbeatTicks = 0;
        }
    }
    if (playerHealth <= kShieldHintHealth && g_nDunHelp == 0) {
        if (InScene* host = g_global()->m_pInScene)
            if (EffectSprite* hint = EffectSprite::creatEffectSprite(
                    host->frameCache, SpriteEffectId::kShieldHint, {400, 160}, 1))
                addChild(hint);
        // The flag is set and saved even if no hint effect could be made, so the hint is not tried
        // again on later frames.
        g_nDunHelp = 1;
        saveData();
    }
}

void GameLayer::showEquipment() {
    if (GameEqul_Index < 0 || !equipBar)
        return;
    const float condition = fay_mosunData[GameEqul_Index];
    // A negative condition leaves the bar at its last drawn width, since it would otherwise give a
    // negative rectangle.
    if (condition >= 0)
        equipBar->setTextureRect({0, 0, condition * kBarWidth, kBarHeight});
}

// --- Buttons ------------------------------------------------------------------------------------

void GameLayer::onDun() {
    if (ScreenLayer* battlefield = g_global()->m_pScreenLayer)
        battlefield->cammBack();
    // A press during a slide must drop the running move first, or two moves would pull the sprite
    // towards opposite ends. The flag flips at once, so healing starts counting while the shield
    // is still rising, and the count restarts at each raise.
    shieldSprite->stopAllActions();
    if (g_GameDunIndex == 0) {
        gSoundCreat("fy_", 1);
        shieldSprite->runAction(eng::MoveTo::create(kShieldMoveSeconds, kShieldUp));
        shieldTicks = 0;
        g_GameDunIndex = 1;
    } else {
        gSoundCreat("fy_", 0);
        shieldSprite->runAction(eng::MoveTo::create(kShieldMoveSeconds, kShieldDown));
        g_GameDunIndex = 0;
    }
}

void GameLayer::onHp() {
    gSoundCreat("button_", 0);
    // Both the button and update come through here. With no kit left or at full health only the
    // click is heard; otherwise the daily count goes up and one kit refills health completely,
    // whatever was missing.
    if (GameHpNum <= 0 || playerHealth >= 1.0f)
        return;
    ++EveryDay[kDailyMedKits][0];
    playerHealth = 1.0f;
    healthBar->setTextureRect({0, 0, kBarWidth, kBarHeight});
    --GameHpNum;
}

void GameLayer::onAddZD() {
    gSoundCreat("weixiu_", 0);
    const int price = missionPackPrice(GameGun_Index);
    InScene* host = g_global()->m_pInScene;
    // The bullets and their label change only when the price can be paid. The price tag is
    // decoration, so the money is taken even if the effect could not be made, and a refusal
    // without a host scene shows nothing.
    if (g_getAnyMoney(price)) {
        gun_zd[GameGun_Index] += kAmmoPack;
        setNumTag(this, gun_zd[GameGun_Index], kBulletsTag);
        if (eng::Node* tag =
                makeTx(BattleEffectId::kAmmoPrice, {600, 430}, static_cast<float>(GameGun_Index)))
            addChild(tag, kPriceZ);
        g_subMoney(price);
    } else if (host) {
        creatNoMoneyEffect(host, host->frameCache);
    }
}
