/*
 * Answers breath and fire requests and advances the scope's state once a frame. A shot runs from
 * pressFire through fireShot, which changes mission and progress, to showShot, which displays the
 * outcome and lets testEnemies settle the hits. Between shots update works down what they left
 * behind: recoilFrames, the emptied magazine and the landed shell. The battlefield and HUD links
 * can turn null when those layers go, so they are tested before use; testEnemies relies on
 * showShot for the battlefield test.
 */
#include "game/battle/Scope.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/battle/BattleLinks.h"
#include "game/battle/BattleState.h"
#include "game/battle/Battlefield.h"
#include "game/battle/BreathButton.h"
#include "game/battle/Enemy.h"
#include "game/battle/FireButton.h"
#include "game/battle/Hud.h"
#include "game/battle/ShotRules.h"
#include "game/shell/DrawHelpers.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/Feats.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameTables.h"
#include "game/shell/MissionScene.h"
#include "game/shell/Progress.h"
#include "game/shell/RandRange.h"
#include "game/shell/Sound.h"
#include "game/shell/TextConvert.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr float kCrosshairScale = 1.01f;
constexpr float kRecoilCrosshairScale = 1.05f;
constexpr int kCrosshairZ = 9;
constexpr int kBreathBatchZ = 10;
constexpr int kBreathBarZ = 11;
constexpr float kBreathRecovery = 0.4f;
constexpr float kBreathWidth = 152;
constexpr int kRoundZ = 20;
constexpr int kBloodZ = 500;
constexpr int kTracerZ = 2;
constexpr float kTracerSeconds = 0.1f;
constexpr uint8_t kKillFlashOpacity = 150;
constexpr eng::Vec2 kMarkerAt{690, 370};
constexpr eng::Vec2 kBadgeAt{400, 330};
constexpr int kHitMarkZ = kCrosshairZ + 1;
constexpr float kHitMarkStartScale = 1.4f;
constexpr float kHitMarkPopSeconds = 0.06f;
constexpr float kHitMarkHoldSeconds = 0.12f;
constexpr float kHitMarkFadeSeconds = 0.2f;

// Tier 2 with the breath held gives "crmar_2_1.png", and "crmar_2_0.png" without.
std::string crosshairFrame(int tier, bool breathHeld) {
    char name[32];
    std::snprintf(name, sizeof name, "crmar_%d_%d.png", tier, breathHeld ? 1 : 0);
    return name;
}

// A null sprite is accepted, so callers can pass the battlefield's buttons without testing them.
void showFrame(eng::Sprite* sprite, const char* frame) {
    if (sprite)
        sprite->setDisplayFrame(eng::SpriteFrameCache::instance().spriteFrameByName(frame));
}

} // namespace

Scope::Scope(MissionScene& host, Mission& mission, SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings), host_(&host), mission_(&mission) {}

// The links run both ways: the battlefield and the HUD are told to drop their pointers to this
// scope before it is gone.
Scope::~Scope() {
    if (battlefield_)
        battlefield_->forget(this);
    if (hud_)
        hud_->forget(this);
}

Scope* Scope::create(MissionScene& host, Mission& mission, SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new Scope(host, mission, progress, settings),
                             [](Scope* l) { return l->init(); });
}

int Scope::gunTier() const {
    return g_GunTable[progress_.carriedGun][GUN_TIER];
}

bool Scope::init() {
    if (!Layer::init())
        return false;
    // The cross-hair is required, because stepRecoil uses it without a null test; the breath bar
    // further down is optional and tested wherever it is used.
    crosshair = eng::Sprite::createWithSpriteFrameName(crosshairFrame(gunTier(), false));
    if (!crosshair)
        return false;
    crosshair->setPosition({400, 240});
    crosshair->setScale(kCrosshairScale);
    addChild(crosshair, kCrosshairZ);

    if (eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create("huxi_h.png")) {
        addChild(batch, kBreathBatchZ);
        breathBar = eng::Sprite::createWithTexture(batch->texture());
        if (breathBar) {
            breathBar->setAnchorPoint({0, 0});
            breathBar->setPosition({0, 0});
            batch->addChild(breathBar, kBreathBarZ);
        }
    }
    // Updates start while the layer is still hidden, so breath recovery, recoil and the combo
    // timeout do not depend on the scope being shown.
    scheduleUpdate();
    setVisible(false);
    return true;
}

// --- Per-frame step -----------------------------------------------------------------------------

void Scope::update(float) {
    // The aiming mode can change during a mission, so the bar's visibility is set again on each
    // frame rather than once in init.
    if (breathBar)
        breathBar->setVisible(progress_.aimMode == 0);
    stepCombo(mission_->combo);
    stepRecoil();
    stepBreath();
    // The magazine starts at 0, so the first update fills it; after that this follows every fifth
    // shot.
    if (magazine < 1)
        refillMagazine();
    // A shell that lands while the scope is hidden keeps its landed state until the scope is shown
    // again, and only then is the bolt ready and the fire button's picture restored.
    if (shellState == kShellLanded && isVisible()) {
        if (Battlefield* battlefield = battlefield_)
            showFrame(battlefield->fireButton.get(), "hit_0.png");
        shellState = kShellReady;
    }
}

void Scope::stepRecoil() {
    // The count drops before the test, so a shot's 15 frames give 14 shaken ones, and the
    // fifteenth puts the layer back at the origin.
    recoilFrames = std::max(recoilFrames - 1, 0);
    if (recoilFrames == 0) {
        crosshair->setScale(1.0f);
        setPosition(0, 0);
    } else {
        // The whole overlay shakes while the rifle kicks.
        crosshair->setScale(kRecoilCrosshairScale);
        const float x = randRange(-5, 5);
        const float y = randRange(-5, 5);
        setPosition(x, y);
    }
}

void Scope::stepBreath() {
    if (!breathHeld) {
        breathUsed = std::max(breathUsed - kBreathRecovery, 0.0f);
    } else {
        // The weapon's value sets how fast breath runs out: 90 adds 1 a frame and reaches the
        // limit of 150 after 150 frames, 45 lasts twice as long. Recovery is the same for all
        // weapons, 0.4 a frame, so a full bar takes 375 frames.
        breathUsed += static_cast<float>(g_GunTable[progress_.carriedGun][GUN_BREATH]) / 90.0f;
        // At the limit the hold ends by itself, and the next frame already recovers breath even if
        // the button is still pressed.
        if (breathUsed >= kBreathLimit) {
            breathUsed = kBreathLimit;
            breathHeld = false;
            showCrosshair(false);
        }
    }
    // The bar shows the breath left by cutting the used part off the top of its texture: with 50
    // used, the rectangle starts at 50 and is 100 high.
    if (breathBar)
        breathBar->setTextureRect({0, breathUsed, kBreathWidth, kBreathLimit - breathUsed});
}

void Scope::refillMagazine() {
    // The icons only show the magazine; the rounds themselves come from bullets.
    if (eng::Node* first = makeBattleEffect(progress_, BattleEffectId::kBulletIcon, {620, 60}, 1))
        addChild(first, kRoundZ, kFirstRoundTag);
    // The waiting rounds step down to the right, from (635, 46) for the second to (650, 4) for the
    // fifth. Their tags run on from the first round's 50 up to 54, which showShot needs to find
    // the one to remove.
    for (int i = 1; i < kMagazineSize; ++i) {
        const eng::Vec2 at{630.0f + 5.0f * static_cast<float>(i), 60.0f - 14.0f * static_cast<float>(i)};
        if (eng::Node* round = makeBattleEffect(progress_, BattleEffectId::kBulletIcon, at, 0.65f))
            addChild(round, kRoundZ, kFirstRoundTag + i);
    }
    magazine = kMagazineSize;
    playSound(progress_, "danjia_", 0);
}

void Scope::showCrosshair(bool breathHeldPicture) {
    showFrame(crosshair, crosshairFrame(gunTier(), breathHeldPicture).c_str());
}

// --- Breath -------------------------------------------------------------------------------------

void Scope::holdBreath() {
    if (!isVisible() || progress_.aimMode != 0)
        return;
    playSound(progress_, "huxi_", 0);
    // breathUsed is not reset, so a new hold has only the breath recovered so far.
    breathHeld = true;
    if (Battlefield* battlefield = battlefield_)
        showFrame(battlefield->breathButton.get(), "huxi_1.png");
    showCrosshair(true);
}

void Scope::releaseBreath() {
    if (!isVisible() || progress_.aimMode != 0)
        return;
    if (Battlefield* battlefield = battlefield_)
        showFrame(battlefield->breathButton.get(), "huxi_0.png");
    showCrosshair(false);
    breathHeld = false;
}

// --- Shooting -----------------------------------------------------------------------------------

eng::Vec2 Scope::aimPointOn(eng::Vec2 field) {
    // At scale 3.4 a screen distance is 3.4 times the battlefield distance, and the two divisions
    // undo that. A field at (-1300, -780) puts the centre of the screen, (400, 240), over the
    // point (500, 300).
    return {(400 - field.x) / 3400 * 1000, (240 - field.y) / 2040 * 600};
}

void Scope::pressFire() {
    if (!isVisible())
        return;
    const int g = progress_.carriedGun;
    // This comes before the bolt test, so an empty weapon brings up the purchase even while the
    // last shell is still flying.
    if (progress_.bullets[g] <= 0)
        if (Hud* hud = hud_)
            hud->onBuyBullets();
    const bool boltReady = shellState == kShellReady;
    // The endless mission's weapon fires again without waiting for the bolt.
    const bool endlessGunLoaded = g == kEndlessGun && progress_.bullets[g] > 0;
    if ((!boltReady || progress_.bullets[g] <= 0) && !endlessGunLoaded)
        return;

    // The ammunition test above meets fireShot's precondition; from here only a worn-out weapon
    // can stop the shot.
    const ShotFired shot = fireShot(*mission_, progress_, g);
    if (!shot.fired) {
        openRepairDialog(g);
        return;
    }
    showShot(g, shot);
}

void Scope::openRepairDialog(int g) {
    // The price grows with the wear: at condition 0.25 a full repair cost of 400 gives 300. The
    // cast drops any fraction.
    const int cost = static_cast<int>((1.0f - progress_.gunCondition[g]) *
                                      static_cast<float>(g_GunTable[g][GUN_REPAIR_COST]));
    showMissionDialog(host_, progress_, settings_, std::string(g_sMessage[48]) + toText(cost),
                      DialogId::kRepairGun);
}

// Called only after fireShot has spent the round, so the bullet count shown is already the new
// one.
void Scope::showShot(int g, const ShotFired& shot) {
    shotHit = false;
    // The icon with the highest tag goes first: a full magazine of 5 removes tag 54. The tag is
    // worked out from the old count, so this must stay ahead of the decrement.
    removeChildByTag(magazine + kFirstRoundTag - 1);
    if (shot.alertedNow)
        playSound(progress_, "s_alarm_", 0);
    --magazine;
    Hud* hud = hud_;
    if (hud)
        showNumber(hud, progress_.bullets[g], Hud::kBulletsTag);

    // The tracer flies from the lower right corner to the cross-hair, and goes once its trail
    // has faded.
    eng::Node* tracer = eng::Node::create();
    tracer->setPosition({800, 0});
    addChild(tracer);
    if (eng::MotionStreak* streak =
            eng::MotionStreak::create(kTracerSeconds, 3, 3, {255, 255, 0}, "ball.png")) {
        tracer->addChild(streak, kTracerZ);
        // The target is relative to the tracer node at (800, 0), so (-400, 240) is the cross-hair
        // at (400, 240) on the screen.
        streak->runAction(eng::MoveTo::create(kTracerSeconds, {-400, 240}));
    }
    tracer->runAction(
        eng::Sequence::create({eng::DelayTime::create(2 * kTracerSeconds), eng::RemoveSelf::create()}));

    Battlefield* battlefield = battlefield_;
    if (battlefield)
        showFrame(battlefield->fireButton.get(), "hit_1.png");
    recoilFrames = kRecoilFrames;
    playSound(progress_, "fire_", gunTier());
    playSound(progress_, "hit_sound_", 0);
    if (eng::Node* shell = makeBattleEffect(progress_, BattleEffectId::kShell, {640, 70}, 0.3f))
        addChild(shell);

    if (!battlefield)
        return;
    const eng::Vec2 aim = aimPointOn(battlefield->position());
    // testEnemies reports back through shotHit, which was cleared at the top; a shot that touched
    // no figure raises dust at the aim point instead of the hit mark.
    testEnemies(aim);
    if (shotHit)
        showHitMark();
    else if (eng::Node* dust = makeBattleEffect(progress_, BattleEffectId::kExplosion, aim, 0.2f))
        battlefield->addChild(dust);
}

// Every hit, the ones a figure stands through too, flashes a mark round the cross-hair.
void Scope::showHitMark() {
    eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName("hit_mark.png");
    if (!mark)
        return;
    mark->setPosition({400, 240});
    mark->setScale(kHitMarkStartScale);
    addChild(mark, kHitMarkZ, kHitMarkTag);
    // The mark shrinks, holds and fades, then removes itself after 0.38 seconds in all.
    mark->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(kHitMarkPopSeconds, 1), eng::DelayTime::create(kHitMarkHoldSeconds),
         eng::FadeOut::create(kHitMarkFadeSeconds), eng::RemoveSelf::create()}));
}

void Scope::testEnemies(eng::Vec2 aim) {
    Battlefield* battlefield = battlefield_;
    Hud* hud = hud_;
    MissionScene* host = host_;
    const int g = progress_.carriedGun;
    // However many figures one shot hits, what it changes is saved in one commit.
    const SaveScope scope;
    // One shot hits every figure under the cross-hair, each at most once, head before body.
    const std::vector<eng::RefPtr<Enemy>> targets = battlefield->enemyList();
    // The loop walks a copy whose references keep each figure alive, so a change to the
    // battlefield's own list during the loop cannot upset it.
    for (const eng::RefPtr<Enemy>& enemy : targets) {
        for (int box = 0; box < 4; ++box) {
            // A figure already dying is passed over, so it cannot be killed and counted a second
            // time.
            if (!enemy->isHit(box) || enemy->isDying())
                continue;
            shotHit = true;
            // hitPoints goes in by reference, so the damage is taken straight off the figure and
            // the tests below see what is left.
            const FigureHit hit = hitFigure(*mission_, progress_, g, box == 0 ? HitBox::Head : HitBox::Body,
                                            enemy->isHostage(), enemy->hitPoints);
            // A hostage brought below 1 falls through both branches: no kill marker and no
            // remaining health, only the blood.
            if (hit.killed) {
                if (hit.headShot)
                    battlefield->killFlash->setOpacity(kKillFlashOpacity);
                const int marker = hit.headShot ? SpriteEffectId::kHeadShot : SpriteEffectId::kKill;
                if (host && hud)
                    if (EffectSprite* e = EffectSprite::createKillMarker(progress_, host->frameCache, marker,
                                                                         kMarkerAt, 1, hit.combo))
                        hud->addChild(e);
            } else if (enemy->hitPoints >= 1) {
                enemy->showRemainingHealth();
            }
            showMedals(hit.medalsRaised);
            if (eng::Node* blood = makeBattleEffect(progress_, BattleEffectId::kBlood, aim, enemy->scale))
                battlefield->addChild(blood, kBloodZ);
            break;
        }
    }
}

void Scope::showMedals(unsigned raised) {
    Hud* hud = hud_;
    // Each set bit shows one badge: raised = 5 shows those of medals 0 and 2. The effect's last
    // argument carries the medal's index here.
    for (int i = 0; i < kMedalCount; ++i)
        if (hud && (raised & (1u << i)))
            if (eng::Node* badge =
                    makeBattleEffect(progress_, BattleEffectId::kBadge, kBadgeAt, static_cast<float>(i)))
                hud->addChild(badge);
    // The save also runs when no medal was raised, because the hit's other changes need it too.
    saveData(progress_);
}
