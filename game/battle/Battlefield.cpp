/*
 * Runs the field of a mission: it draws the picture, places enemies at the level's spawn points,
 * fades the hit flashes, detects the win and handles the scope. The scope view is this layer
 * itself, scaled up and moved, so aiming means shifting the layer's position within fixed limits.
 * Touches raise or lower the scope, while accelerometer readings only set a speed that update
 * applies each frame. Counts shared with the rest of the mission live in the Mission object.
 * Touches and tilt are ignored until a HUD is set and its help has finished.
 */
#include "game/battle/Battlefield.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/battle/BattleState.h"
#include "game/battle/BreathButton.h"
#include "game/battle/Enemy.h"
#include "game/battle/FireButton.h"
#include "game/battle/GamePause.h"
#include "game/battle/Hud.h"
#include "game/battle/Scope.h"
#include "game/battle/SlideControl.h"
#include "game/battle/SuccessScreen.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameTables.h"
#include "game/shell/MissionScene.h"
#include "game/shell/Progress.h"
#include "game/shell/RandRange.h"
#include "game/shell/RunSettings.h"
#include "game/shell/Sound.h"
#include "game/spx/SPX_Sprite.h"

#include <algorithm>
#include <cstdio>

namespace {

// Serves both flashes: the ceiling of the red one, and the exact opacity at which the white one
// starts to fade.
constexpr uint8_t kFlashLimit = 150;
constexpr float kKillFlashFade = 0.4f;
constexpr int kKillFlashFadeTag = 1;
constexpr float kFlashScale = 2;
constexpr int kKillFlashZ = 1000;
constexpr float kVoiceInterval = 50;
constexpr int kVoiceLines = 4;
constexpr int kMaxLiveSoldiers = 8;
constexpr int kSpawnEveryFrames = 180; // a spawn when the counter passes it: every 181 frames
constexpr int kWinDelay = 60;
constexpr int kResultZ = 20;
constexpr float kZoomSeconds = 0.2f;
constexpr int kControlZ = 10;
constexpr int kSlideHintZ = 1000;
constexpr int kFirstDepth = 480;
constexpr int kHostageChancePercent = 20;
constexpr float kStandingKindLimit = 100;
// The share of the last tilt speed kept at each reading: a speed of 50 adds only 1 to the next, so
// the aim follows the hand almost at once.
constexpr float kTiltCarry = 0.02;
constexpr float kTiltLimit = 100;
constexpr float kBreathHeldSlowdown = 3;
// The zoomed picture is 3400 x 2040: these keep it over the screen, except a 120-point band
// it may leave at the left or right edge.
constexpr float kMaxX = 120, kMinX = -2720;
// The lower limits come from the screen size less the picture size: 480 - 2040 = -1560, and 800 -
// 3400 = -2800 plus...
constexpr float kMaxY = 0, kMinY = -1560;
// The first play of the first mission shows two fixed soldiers from these points.
constexpr int kFirstMissionPoints[] = {2, 12};

} // namespace

Battlefield::Battlefield(MissionScene& host, Mission& mission, SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings), host_(&host), mission_(&mission) {
    // The total depends on the stars already earned, so it is set before init, which reads it to
    // decide on the first spawns.
    mission_->enemiesToSpawn = levelEnemyTotal(progress_, settings_.level);
    // An entry of -1 marks a free spawn point; a taken one holds its own index.
    slotOwner.fill(-1);
    frameCache = &eng::SpriteFrameCache::instance();
    frameCache->addSpriteFramesWithFile("game_ui.plist");
    if (progress_.musicMuted != 1)
        playMusic(g_LevelTable[settings_.level][LEVEL_MUSIC]);
}

Battlefield::~Battlefield() {
    // The scope and the HUD are told first, while the field is still whole. The enemies were made
    // with a reference to this field, so they are let go here in the body, before its members are
    // destroyed.
    if (scope_)
        scope_->forget(this);
    if (hud_)
        hud_->forget(this);
    enemies.clear();
    removeAllChildren(true);
}

Battlefield* Battlefield::create(MissionScene& host, Mission& mission, SavedProgress& progress,
                                 RunSettings& settings) {
    return eng::adoptCreated(new Battlefield(host, mission, progress, settings),
                             [](Battlefield* l) { return l->init(); });
}

int Battlefield::mapIndex(int level) {
    return g_LevelTable[level][LEVEL_MAP];
}

bool Battlefield::init() {
    if (!Layer::init())
        return false;
    // The battlefield zooms about its origin: the formulas for the scope and the aim rely on it.
    setAnchorPoint({0, 0});

    char picture[32];
    // The longest int takes 11 characters, so the name needs at most 19 bytes with its end mark
    // and fits the buffer.
    std::snprintf(picture, sizeof picture, "bg_%d.jpg", mapIndex(settings_.level));
    if (eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create(picture)) {
        batch->setAnchorPoint({0, 0});
        batch->setPosition({0, 0});
        addChild(batch);
        if (eng::Texture2D* texture = batch->texture()) {
            texture->setAntiAliasTexParameters();
            background = eng::Sprite::createWithTexture(texture);
            if (background) {
                background->setAnchorPoint({0, 0});
                background->setPosition({0, 0});
                batch->addChild(background);
            }
        }
    }

    // Under the enemies (their z is above 0), so the red tints the picture only.
    hitFlash = eng::LayerColor::create({255, 0, 0, 0});
    killFlash = eng::LayerColor::create({255, 255, 255, 0});
    if (!hitFlash || !killFlash)
        return false;
    hitFlash->setAnchorPoint({0, 0});
    hitFlash->setPosition({0, 0});
    hitFlash->setScale(kFlashScale);
    addChild(hitFlash, 0);
    setScale(kOverviewScale);
    killFlash->setAnchorPoint({0, 0});
    killFlash->setPosition({0, 0});
    killFlash->setScale(kFlashScale);
    killFlash->setOpacity(0);
    // Above the enemies, whose z is 480 less their height on the field, so the white covers them
    // too.
    addChild(killFlash, kKillFlashZ);

    schedule(
        "sayPeople", [this](float) { playRadioVoice(); }, kVoiceInterval);

    // Only a first mission without stars gets the fixed pair; otherwise up to three random spawns
    // open the mission, each subject to the checks in spawnNext.
    if (settings_.level == 0 && progress_.levelStars[0] == 0 && mission_->enemiesToSpawn > 0) {
        spawnFirstMissionPair();
    } else {
        for (int i = 0; i < 3; ++i)
            spawnNext();
    }

    setAccelerometerEnabled(progress_.aimMode == 0);
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

// The tutorial's two soldiers stand where the help sequence points; they hold no slot, so
// their slot table entries stay free.
void Battlefield::spawnFirstMissionPair() {
    int slot = 0;
    for (int point : kFirstMissionPoints) {
        // The table measures y from the top of the field and the engine from the bottom, hence the
        // subtraction.
        const SpawnPoint& p = g_spawnPoints[mapIndex(settings_.level)][point];
        spawnEnemy(static_cast<int>(p.kind), {p.x, kFieldHeight - p.y}, p.scalePercent / 100, slot++, 0);
    }
}

bool Battlefield::spawnEnemy(int kind, eng::Vec2 at, float scale, int slot, int zOrder) {
    Enemy* enemy = Enemy::createEnemy(*this, kind, at, scale, slot);
    if (!enemy)
        return false;
    addChild(enemy, zOrder);
    // The list holds its own reference beside the child list's, so an enemy has to leave both, as
    // removeEnemy does.
    enemies.emplace_back(enemy);
    return true;
}

void Battlefield::removeEnemy(Enemy* enemy) {
    // Keeps the enemy alive through both removals; without it, dropping the list's reference and
    // then the parent's could destroy it in the middle of the work.
    eng::RefPtr<Enemy> keep(enemy);
    std::erase_if(enemies, [enemy](const eng::RefPtr<Enemy>& e) { return e.get() == enemy; });
    enemy->removeFromParent(true);
}

bool Battlefield::isScopeOpen() const {
    const Scope* scope = scope_;
    return scope && scope->isVisible();
}

// False also while there is no HUD, so input stays off until one is set.
bool Battlefield::helpSequenceOver() const {
    const Hud* hud = hud_;
    return hud && !hud->isHelpRunning();
}

// --- Spawning -----------------------------------------------------------------------------------

bool Battlefield::isGenerated(int slot) {
    // Works because a taken entry holds its own index, and -1 never equals a slot.
    return std::find(slotOwner.begin(), slotOwner.end(), slot) != slotOwner.end();
}

// Draws random spawn points until a free one comes up, claims it and places the soldier, sometimes
// with a hostage in front. The sorting runs even when nothing was spawned.
void Battlefield::spawnNext() {
    const bool freeSlotExists = std::any_of(slotOwner.begin(), slotOwner.end(), [](int s) { return s < 0; });
    // With every slot taken the draw below could never end; the spawn waits for a free one.
    if (mission_->enemiesToSpawn >= 1 && freeSlotExists) {
        int slot = 0;
        do {
            slot = static_cast<int>(randRange(0, kSpawnSlots - 1));
        } while (isGenerated(slot));
        // Claimed before the enemy is made; the failure branch below gives it back.
        slotOwner[static_cast<size_t>(slot)] = slot;

        const SpawnPoint& p = g_spawnPoints[mapIndex(settings_.level)][slot];
        const eng::Vec2 at{p.x, kFieldHeight - p.y};
        const float scale = p.scalePercent / 100;
        if (!spawnEnemy(static_cast<int>(p.kind), at, scale, slot, 0)) {
            // A figure that cannot be made leaves its point free for the next spawn.
            slotOwner[static_cast<size_t>(slot)] = -1;
        } else if (p.kind < kStandingKindLimit && mission_->hostages == 0 &&
                   randRange(0, 100) < kHostageChancePercent && settings_.level != 0) {
            // One point lower than its soldier, so that it draws over it.
            if (spawnEnemy(Enemy::kHostageKind, {at.x, at.y - 1}, scale, slot, 0))
                mission_->hostages += 1;
        }
    }
    sortEnemies();
    sortByDepth();
}

// Puts the enemies in order of rising y, so the nearest figures come first in the list. Heights
// are compared as whole numbers, which is why one full point is enough to set a hostage before its
// soldier.
void Battlefield::sortEnemies() {
    auto depth = [](const eng::RefPtr<Enemy>& e) { return static_cast<int>(e->sprite->positionY()); };
    for (size_t i = 0; i < enemies.size(); ++i)
        for (size_t j = i + 1; j < enemies.size(); ++j)
            if (depth(enemies[j]) < depth(enemies[i]))
                std::swap(enemies[i], enemies[j]);
}

void Battlefield::sortByDepth() {
    // The lower a figure stands, the higher its z: a soldier at y 200 gets 280, and a hostage at
    // 199 gets 281 and is drawn over him.
    for (const eng::RefPtr<Enemy>& e : enemies)
        reorderChild(e.get(), kFirstDepth - static_cast<int>(e->sprite->positionY()));
}

// --- Per-frame step -----------------------------------------------------------------------------

void Battlefield::update(float) {
    // The tag keeps a second fade from starting while the first has not yet changed the opacity.
    if (killFlash->opacity() == kFlashLimit && !killFlash->getActionByTag(kKillFlashFadeTag)) {
        eng::Action* fade = eng::FadeTo::create(kKillFlashFade, 0);
        fade->setTag(kKillFlashFadeTag);
        killFlash->runAction(fade);
    }

    // The counter stands still while nobody is alerted or the field is full, and goes on from the
    // same value afterwards.
    if (mission_->alerted && mission_->liveEnemies < kMaxLiveSoldiers) {
        if (++spawnTimer > kSpawnEveryFrames) {
            spawnNext();
            spawnTimer = 0;
        }
    }
    checkWin();

    // Cut to the limit, then one step less each frame: a flash at 255 drops to 149 in its first
    // frame and is gone 149 frames later.
    if (hitFlash->opacity() > kFlashLimit)
        hitFlash->setOpacity(kFlashLimit);
    if (hitFlash->opacity() != 0)
        hitFlash->setOpacity(static_cast<uint8_t>(hitFlash->opacity() - 1));

    if (isScopeOpen())
        moveWithTilt();
}

// Runs in stages: nothing while enemies are left to spawn, then one early load of the success
// pictures when no soldier has hit points left, then a short wait once none counts as live.
void Battlefield::checkWin() {
    if (mission_->enemiesToSpawn >= 1)
        return;
    // The last soldiers are falling: the success screen follows their fall, time enough for
    // its pictures to come in.
    if (!successLoadedAhead && std::none_of(enemies.begin(), enemies.end(), [](const eng::RefPtr<Enemy>& e) {
            // Hostages do not count, so one still standing does not hold up the loading.
            return !e->isHostage() && e->hitPoints > 0;
        })) {
        successLoadedAhead = true;
        SuccessScreen::loadAhead();
    }
    if (mission_->liveEnemies >= 1)
        return;
    // The same counter as the spawn rhythm, so once alerted it grows by two a frame here.
    if (++spawnTimer <= kWinDelay)
        return;
    lowerScope();
    pauseMission(*this);
    // The result goes on the host rather than on this layer, so it is not scaled or moved with the
    // field.
    if (MissionScene* host = host_)
        if (SuccessScreen* result = SuccessScreen::create(mission_->clock, progress_, settings_))
            host->addChild(result, kResultZ);
    spawnTimer = 0;
}

void Battlefield::moveWithTilt() {
    if (progress_.aimMode == 0) {
        const Scope* scope = scope_;
        // Holding the breath divides the speed by three: a tilt of 30 moves the view 10 points a
        // frame instead of 30.
        const float slow = scope && scope->breathHeld ? kBreathHeldSlowdown : 1;
        setPosition(positionX() - tiltX / slow, positionY() - tiltY / slow);
    }
    // Outside the tilt test, so the limits also hold in slide mode, where this step does not move
    // the field itself.
    onScreen();
}

void Battlefield::onScreen() {
    float x = positionX(), y = positionY();
    if (x >= kMaxX)
        x = kMaxX;
    if (y >= kMaxY)
        y = kMaxY;
    if (x <= kMinX)
        x = kMinX;
    if (y <= kMinY)
        y = kMinY;
    setPosition(x, y);
}

void Battlefield::playRadioVoice() {
    ++voiceCount;
    if (voiceCount <= kVoiceLines)
        playSound(progress_, "say_", voiceCount - 1);
}

// --- Input --------------------------------------------------------------------------------------

void Battlefield::touchesBegan(const std::vector<eng::Touch*>& touches) {
    if (touches.empty() || !helpSequenceOver())
        return;
    raiseScope(touches.front()->location);
}

void Battlefield::didAccelerate(const eng::Acceleration& reading) {
    if (!helpSequenceOver())
        return;
    // While the scope is down, the angle at which the phone is held becomes the new zero, so
    // raising the scope does not make the view drift up or down. Sideways tilt has no such zero
    // and counts from level.
    if (!isScopeOpen())
        tiltBaseY = static_cast<float>(reading.y);
    // The carried gun sets how strongly the tilt moves the aim.
    const double k = g_GunTable[progress_.carriedGun][GUN_TILT] - 22;
    const double x = tiltX * kTiltCarry + reading.x * k;
    const double y = tiltY * kTiltCarry + (reading.y - tiltBaseY) * k;
    tiltX = std::clamp(static_cast<float>(x), -kTiltLimit, kTiltLimit);
    tiltY = std::clamp(static_cast<float>(y), -kTiltLimit, kTiltLimit);
}

// --- The scope ----------------------------------------------------------------------------------

void Battlefield::raiseScope(eng::Vec2 point) {
    // The scope cannot be raised or lowered by touch while the shield is up.
    if (mission_->shield != 0)
        return;
    Scope* scope = scope_;
    if (!scope)
        return;
    // Turns the touch from screen points into field points, with the fraction cut off.
    const int bx = static_cast<int>(point.x * kFieldWidth / 800);
    const int by = static_cast<int>(point.y * kFieldHeight / 480);
    if (scope->isVisible()) {
        // Touching again closes the scope, except while the breath is held, so that another finger
        // cannot close it then.
        if (!scope->breathHeld)
            lowerScope();
        return;
    }

    playSound(progress_, "jujing_", 0);
    scope->setVisible(true);
    // Moves the layer so that the touched field point lands at the screen's centre: scaled about
    // the origin, point bx appears at x + bx * kScopeScale, which is 400 here. The scale and the
    // move run together and take the same time.
    const eng::Vec2 centred{400 - static_cast<float>(bx) * kScopeScale,
                            240 - static_cast<float>(by) * kScopeScale};
    runAction(eng::Spawn::create(
        {eng::ScaleTo::create(kZoomSeconds, kScopeScale), eng::MoveTo::create(kZoomSeconds, centred)}));

    // Tilt aiming gets a breath button, slide aiming a slide control in the same corner and a hint
    // on the host. Both modes share the fire button.
    if (progress_.aimMode == 0) {
        breathButton = BreathButton::createWithFrame(frameCache->spriteFrameByName("huxi_0.png"), *this);
        if (breathButton) {
            breathButton->setAnchorPoint({0, 0});
            breathButton->setPosition({-5, -5});
            scope->addChild(breathButton.get(), kControlZ);
        }
    } else {
        if (MissionScene* host = host_)
            if (EffectSprite* hint = EffectSprite::create(progress_, host->frameCache,
                                                          SpriteEffectId::kSlideHint, {5, 5}, 1)) {
                host->addChild(hint, kSlideHintZ);
                slideHint = hint;
            }
        slideControl = SlideControl::createWithFrame(frameCache->spriteFrameByName("huxi_0.png"), *this);
        if (slideControl) {
            slideControl->setAnchorPoint({0, 0});
            slideControl->setPosition({-5, -5});
            scope->addChild(slideControl.get(), kControlZ);
        }
    }
    fireButton = FireButton::createWithFrame(frameCache->spriteFrameByName("hit_0.png"), *this);
    if (fireButton) {
        fireButton->setAnchorPoint({0, 0});
        // The controls are children of the scope, not of this layer, so the zoom does not enlarge
        // or shift them.
        fireButton->setPosition({653, -5});
        scope->addChild(fireButton.get(), kControlZ);
    }
}

void Battlefield::lowerScope() {
    // Only once the zoom has landed: a touch during the 0.2 s zoom does nothing.
    if (scale() != kScopeScale)
        return;
    // Whichever controls are up go, even if the aiming mode changed while the scope was open.
    // The slide hint too: it tells of a control that is gone, and would fade over the result
    // screen when the mission ends with the scope open.
    for (eng::Node* control :
         {static_cast<eng::Node*>(breathButton.get()), static_cast<eng::Node*>(slideControl.get()),
          static_cast<eng::Node*>(fireButton.get()), slideHint.get()})
        if (control)
            control->removeFromParent(true);
    // Reset only after the removal above, because these references keep the controls alive while
    // that loop uses plain pointers to them.
    breathButton.reset();
    slideControl.reset();
    fireButton.reset();
    slideHint.reset();
    // Back to the overview in one step, without the animation used for raising.
    setScale(kOverviewScale);
    setPosition(0, 0);
    if (Scope* scope = scope_)
        scope->setVisible(false);
}
