/*
 * Runs one figure frame by frame: update counts down a timer, decide picks the next action when a
 * stand runs out, and the switch does that action's work, which is shooting, walking or leaving
 * after death. After set-up the hit points are only read here, so a drop to zero made elsewhere is
 * noticed on the next update. Figures share the mission's counters and the battlefield's red
 * flash, which also limits how often they can hit the player.
 */
#include "game/battle/Enemy.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BattleLinks.h"
#include "game/battle/BattleState.h"
#include "game/battle/Battlefield.h"
#include "game/battle/EnemyHealthBar.h"
#include "game/battle/EnemyRules.h"
#include "game/battle/GamePause.h"
#include "game/battle/Hud.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameTables.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RandRange.h"
#include "game/shell/RunSettings.h"
#include "game/shell/Sound.h"
#include "game/spx/SPX_Manager.h"
#include "game/spx/SPX_Sprite.h"

#include <algorithm>
#include <cstdio>

namespace {

// Timers count frames at 60 per second.
constexpr int kSpriteExtraDelayMs = 80;
// Standing frames add up across walks; only a hit on the player resets them here.
constexpr int kIdleBeforeFiring = 290;
constexpr int kLongStand = 300;
constexpr int kWalkFrames = 60;
constexpr int kEasyLevelWalkPause = 60; // levels 0 to 2
constexpr int kLastEasyLevel = 2;
constexpr int kEndlessHitPointsCap = 60;
// A hit lifts the flash to at least 50, above the limit of 49, so no figure can hit again until it
// fades. The sum therefore stays at 99 or less and fits the byte.
constexpr int kHitFlashStep = 50;
constexpr int kHitFlashFireLimit = 49;
// Must equal Battlefield::kScopeScale, because isHit scales box sizes by hand.
constexpr float kAimScale = 3.4f;
constexpr eng::Vec2 kAimPoint{400, 240};
constexpr float kWobblyCondition = 0.4f;
constexpr int kImpactZ = -1;
constexpr int kHudEffectZ = 600;
// The remaining-health bar, in battlefield points at the figure's scale 1.
constexpr float kHealthBarWidth = 24;
constexpr float kHealthBarHeight = 3.5f;
constexpr float kHealthBarGap = 1;
constexpr float kSmallestBarScale = 0.45f;

// A random integer from a to b inclusive.
int randomInt(float a, float b) {
    return static_cast<int>(randRange(a, b));
}

} // namespace

Enemy::Enemy(Battlefield& battlefield)
    : progress_(battlefield.progress()), settings_(battlefield.settings()), battlefield_(&battlefield),
      mission_(&battlefield.mission()) {}

Enemy* Enemy::createEnemy(Battlefield& battlefield, int kind, eng::Vec2 position, float scale, int slot) {
    return eng::adoptCreated(new Enemy(battlefield),
                             [&](Enemy* e) { return e->initEnemy(kind, position, scale, slot); });
}

bool Enemy::initEnemy(int kindGiven, eng::Vec2 position, float scaleGiven, int slotGiven) {
    // Second-posture kinds are the digit repeated: 222 / 111 gives kind 2, posture 1. Both
    // postures load the same sprite file and differ in action numbers, 0 to 3 against 4 to 7.
    if (kindGiven >= 100) {
        kind = kindGiven / 111;
        posture = 1;
    } else {
        kind = kindGiven;
        posture = 0;
    }
    slot = slotGiven;

    char file[32];
    std::snprintf(file, sizeof file, "npc%d.sprite", kind);
    sprite = SPX_Manager::AddcreateSprite(file);
    // Without its sprite a figure could be neither seen nor hit: the battlefield skips it.
    if (!sprite)
        return false;
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(scaleGiven);
    sprite->setPosition(position);
    addChild(sprite);

    action = actionBase();
    sprite->SetAction(action);
    timer = randomInt(5, 20);
    scale = scaleGiven;

    if (isHostage()) {
        hitPoints = 1;
    } else if (settings_.level == kEndlessLevel) {
        // One more hit point for every ten kills: 45 kills give 5, and the cap of 60 is reached at
        // 590.
        hitPoints = std::min(settings_.endlessKills / 10 + 1, kEndlessHitPointsCap);
    } else {
        hitPoints = levelEnemyHitPoints(progress_, settings_.level);
    }
    fullHitPoints = hitPoints;
    // Counted only after the sprite has loaded, so a figure that failed to load leaves the
    // mission's counts untouched.
    if (!isHostage()) {
        ++mission_->liveEnemies;
        --mission_->enemiesToSpawn;
    }
    scheduleUpdate();
    return true;
}

// --- Per-frame behaviour ------------------------------------------------------------------------

void Enemy::update(float) {
    if (settings_.helpBeforeFirstMission == 1)
        return;
    --timer;
    sprite->SetDelay(kSpriteExtraDelayMs);
    placeHealthBar();
    // Repeats until the figure leaves; skipping decide keeps another action from replacing the
    // death.
    if (hitPoints <= 0) {
        action = actionBase() + kDie;
        sprite->SetAction(action);
        sprite->setOnlyPlay();
    } else {
        if (action == actionBase() + kStand)
            ++idleFrames;
        decide();
        // Tested after decide, which gives a new shot or walk a timer of at least 10, so neither
        // ends in the frame it starts. A walk's timer of 60 yields exactly 60 steps.
        if (action == actionBase() + kFire && timer < 1) {
            setSpriteAction(actionBase() + kStand);
            timer = randomInt(30, 70);
        }
        if (action == actionBase() + kMove && timer < 1) {
            setSpriteAction(actionBase() + kStand);
            timer = settings_.level <= kLastEasyLevel ? kEasyLevelWalkPause : randomInt(20, 50);
        }
    }

    switch (action) {
    case 1:
    case 5:
        tryFire();
        break;
    case 2:
    case 6:
        // The figure may be destroyed once this call returns, so nothing after it may use a
        // member.
        if (sprite->IsPlayEnd())
            onDeathAnimationEnd();
        break;
    case 3:
        walk();
        break;
    default: // standing, and the second posture's move, which plays in place
        break;
    }
}

void Enemy::decide() {
    // Before the alert the timer keeps falling below zero, so a standing figure decides on the
    // first frame after it.
    if (action != actionBase() + kStand || timer >= 1 || !mission_->alerted)
        return;
    const int roll = randomInt(0, 100);
    // Tested before the roll, so a figure idle for more than 290 frames fires whatever it drew.
    // One long stand of 300 frames is enough to bring this about.
    if (idleFrames > kIdleBeforeFiring) {
        action = actionBase() + kFire;
        sprite->SetAction(action, false);
        timer = randomInt(10, 15);
    } else if (roll <= 15) {
        timer = kLongStand;
    } else if (randRange(0, 10) > 4) {
        setSpriteAction(actionBase() + kMove);
        timer = kWalkFrames;
        ++walkCount;
    } else {
        timer = randomInt(15, 25);
    }
}

// `action` names what the sprite plays, so the two change together.
void Enemy::setSpriteAction(int newAction) {
    action = newAction;
    sprite->SetAction(action);
}

// The step is the figure's scale, so distant figures cover less ground: at scale 0.5 a full walk
// is 30 points. Two full walks bring it back to where it began.
void Enemy::walk() {
    // The first walk goes left; walks alternate. The figure keeps facing the way it last went.
    if (walkCount % 2 == 1) {
        sprite->SetTransform(SPX_TRANS_MIRROR_H);
        sprite->setPositionX(sprite->positionX() - scale);
    } else {
        sprite->SetTransform(SPX_TRANS_NONE);
        sprite->setPositionX(sprite->positionX() + scale);
    }
}

// --- Remaining health ----------------------------------------------------------------------------

void Enemy::showRemainingHealth() {
    if (!healthBar) {
        // About a head's width on a near figure, never too small to see on a far one.
        const float size = std::max(scale, kSmallestBarScale);
        // The size is fixed at creation: a figure at scale 0.2 gets the 0.45 minimum, a bar 10.8
        // points wide.
        healthBar = EnemyHealthBar::create(kHealthBarWidth * size, kHealthBarHeight * size);
        addChild(healthBar);
    }
    healthBar->showHitPoints(hitPoints, fullHitPoints);
    placeHealthBar();
}

void Enemy::placeHealthBar() {
    if (!healthBar)
        return;
    healthBar->setVisible(hitPoints > 0);
    // Across the figure's collar, under the head box of the frame on show (which moves as the
    // figure walks and aims): in the scope that stays in view while the player aims at the body,
    // and it never covers the head, the next shot's best mark.
    const eng::Rect head = sprite->GetFrameCollideFromIndex(0);
    // A frame without a head box leaves the bar where it last stood.
    if (head.size.width <= 0 || head.size.height <= 0)
        return;
    healthBar->setPosition({head.origin.x + head.size.width / 2,
                            head.origin.y - healthBar->barHeight() - kHealthBarGap * scale});
}

// --- Shooting at the player ---------------------------------------------------------------------

void Enemy::tryFire() {
    Battlefield* battlefield = battlefield_;
    Hud* hud = battlefield_->hud();
    if (!battlefield || !hud)
        return;
    if (sprite->GetSequenceIndex() % 2 != 0 || battlefield->hitFlash->opacity() > kHitFlashFireLimit ||
        mission_->health <= 0)
        return;
    // A raised shield stops every shot; a little over half of them leave a mark on it.
    if (mission_->shield != 0) {
        if (randRange(0, 10) > 4) {
            const float x = randRange(100, 700);
            const float y = randRange(310, 320);
            const float size = randRange(1, 3);
            if (EffectSprite* impact = EffectSprite::create(progress_, battlefield->frameCache,
                                                            SpriteEffectId::kImpact, {x, y}, size))
                hud->shieldSprite->addChild(impact, kImpactZ);
        }
        return;
    }
    if (randRange(0, 10) < 2)
        takeHit();
}

void Enemy::takeHit() {
    Battlefield* battlefield = battlefield_;
    Hud* hud = battlefield_->hud();
    // Only a landed hit clears this, so a soldier who misses fires again after his next stand.
    idleFrames = 0;
    playSound(progress_, "npcfire", randomInt(0, 3));
    battlefield->hitFlash->setOpacity(static_cast<uint8_t>(battlefield->hitFlash->opacity() + kHitFlashStep));

    const float damage = static_cast<float>(g_LevelTable[settings_.level][LEVEL_DAMAGE_PERCENT]) / 100.0f;
    const ArmourHit hit = hitPlayer(*mission_, progress_, damage);
    if (hit.renewed)
        if (eng::Node* price = makeBattleEffect(progress_, BattleEffectId::kEquipPrice, {150, 420},
                                                static_cast<float>(hit.paid)))
            hud->addChild(price, kHudEffectZ);
}

// --- Hit test -----------------------------------------------------------------------------------

bool Enemy::rectContains(int x, int y, int width, int height, eng::Vec2 p) {
    return p.x >= static_cast<float>(x) && p.x <= static_cast<float>(x + width) &&
           p.y >= static_cast<float>(y) && p.y <= static_cast<float>(y + height);
}

// The box corner goes through the battlefield's transform to the screen, while the size is
// multiplied by 3.4 and cut to whole points: 10 x 12 becomes 34 x 40. The result holds only while
// the scope is open at that scale.
bool Enemy::isHit(int box) {
    Battlefield* battlefield = battlefield_;
    if (!battlefield)
        return false;
    const eng::Rect r = sprite->GetFrameCollideFromIndex(box);
    const eng::Vec2 corner = battlefield->convertToWorldSpace(r.origin);
    const int x = static_cast<int>(corner.x);
    const int y = static_cast<int>(corner.y);
    const int width = static_cast<int>(r.size.width * kAimScale);
    const int height = static_cast<int>(r.size.height * kAimScale);
    eng::Vec2 aim = kAimPoint;
    // A worn rifle no longer shoots where it points.
    if (progress_.gunCondition[progress_.carriedGun] < kWobblyCondition) {
        // Drawn anew on each call; 5 screen points are about 1.5 battlefield points.
        const float dx = randRange(-5, 5);
        const float dy = randRange(-5, 5);
        aim = {kAimPoint.x + dx, kAimPoint.y + dy};
    }
    return rectContains(x, y, width, height, aim);
}

// --- Death --------------------------------------------------------------------------------------

void Enemy::onDeathAnimationEnd() {
    Battlefield* battlefield = battlefield_;
    // Removal drops the list's reference; this one keeps the members valid until the function
    // ends.
    eng::RefPtr<Enemy> keep(this);
    if (isHostage()) {
        pauseMission(*battlefield_);
        if (Hud* hud = battlefield_->hud())
            hud->revivePanel->setVisible(true);
    } else {
        countSoldierDeath(*mission_, progress_, settings_);
        if (mission_->hostages > 0)
            freeHostagesOfSlot();
    }
    if (battlefield) {
        // The slot is used as an index unchecked, so it must be below kSpawnSlots.
        battlefield->slotOwner[static_cast<size_t>(slot)] = -1;
        battlefield->removeEnemy(this);
    }
}

void Enemy::freeHostagesOfSlot() {
    Battlefield* battlefield = battlefield_;
    if (!battlefield)
        return;
    // Collected first because removeEnemy changes the list being walked. Hostages already at zero
    // hit points are left to finish their own death.
    std::vector<Enemy*> freed;
    for (const eng::RefPtr<Enemy>& other : battlefield->enemyList())
        if (other->isHostage() && other->hitPoints > 0 && other->slot == slot)
            freed.push_back(other.get());
    for (Enemy* hostage : freed) {
        battlefield->removeEnemy(hostage);
        freeHostage(*mission_, progress_);
    }
}
