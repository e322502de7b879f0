/*
 * Plays one battle effect per node: create passes the id to initEffect, which adds the pictures
 * and starts their actions. What `value` means depends on the id: a scale, a digit, a picture
 * number or a price. Frame sequences and the cartridge case take the whole node away when they
 * finish, through animateOver and update; pops and fades only leave their pictures transparent. A
 * case on a ShellCatcher also reports the start of its flight from onEnter and its landing from
 * update.
 */
#include "game/shell/BattleEffects.h"

#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/shell/GameIds.h"
#include "game/shell/RandRange.h"
#include "game/shell/ShellCatcher.h"
#include "game/shell/Sound.h"

#include <cstdio>

using namespace eng;

namespace {

// Starts big and transparent, snaps to full size while it fades in, holds, then fades out.
void runPop(Node* picture, float startScale, float popSeconds, float holdSeconds, float fadeSeconds) {
    picture->setScale(startScale);
    picture->setOpacity(0);
    // The second ScaleTo goes from 1 to 1 and serves as the hold. The fade-in runs beside the
    // sequence and, at 0.1 s, is over long before the fade-out begins.
    picture->runAction(
        Spawn::create({FadeIn::create(0.1f),
                       Sequence::create({ScaleTo::create(popSeconds, 1), ScaleTo::create(holdSeconds, 1),
                                         FadeOut::create(fadeSeconds)})}));
}

void runStandardPop(Node* picture) {
    runPop(picture, 3, 0.07f, 0.7f, 0.5f);
}

void runBlinkThenFade(Node* picture, float blinkSeconds, unsigned blinks) {
    // Both callers blink at the same pace, 0.2 s a blink: 5 in 1 s and 10 in 2 s.
    picture->runAction(Sequence::create({Blink::create(blinkSeconds, blinks), FadeOut::create(0.5f)}));
}

// The digit strip of the combo count: cells of 61 x 72 points, "0" first.
constexpr float kDigitWidth = 61;
constexpr float kDigitHeight = 72;

constexpr int kMoneyTextTag = 10;
constexpr float kMoneyTextScale = 0.6f;

// Cartridge-case flight, per frame.
constexpr float kShellStartSpeedX = -3;
// Gravity is taken off before each move, so the first frame rises 14.2; the case climbs for 18
// frames, about 133 points, and then falls.
constexpr float kShellStartSpeedY = 15;
constexpr float kShellGravity = 0.8f;
constexpr float kShellSpinDegrees = 16;
// Compared with the case's position inside this effect's node, not on the screen.
constexpr float kShellFloorY = -50;

} // namespace

BattleEffects* BattleEffects::create(const SavedProgress& progress, int id, eng::Vec2 point, float value) {
    return eng::adoptCreated(new BattleEffects(progress),
                             [&](BattleEffects* tx) { return tx->initEffect(id, point, value); });
}

bool BattleEffects::initEffect(int id, eng::Vec2 point, float value) {
    switch (id) {
    case BattleEffectId::kBlood:
        playFramesOnce("tx_xue_1_0.png", "tx_xue_1_%d.png", 0.07f, point, value);
        break;
    case BattleEffectId::kShell:
        ejectShell(point);
        break;
    case BattleEffectId::kBulletIcon: {
        Sprite* icon = addFrame("udk.png", point);
        icon->setAnchorPoint({0, 0});
        icon->setScale(value);
        break;
    }
    case BattleEffectId::kBallPop:
        runStandardPop(addFrame("ball_1.png", point));
        break;
    case BattleEffectId::kCombo:
        addComboCount(static_cast<int>(value), point);
        break;
    case BattleEffectId::kBadge: {
        char name[32];
        // `value` is cut to a whole number to pick the picture: 3 gives cj_3.png.
        std::snprintf(name, sizeof name, "cj_%d.png", static_cast<int>(value));
        runPop(addFrame(name, point), 3, 0.07f, 2.0f, 0.7f);
        break;
    }
    case BattleEffectId::kBulletHole:
        playSound(progress_, "fire_", 1);
        runPop(addFrame("kong.png", point), 13, 0.1f, 4.0f, 1.0f);
        break;
    case BattleEffectId::kExplosion:
        playFramesOnce("bao_0.png", "bao_%d.png", 0.04f, point, value);
        break;
    case BattleEffectId::kNoAmmo:
        runBlinkThenFade(addFrame("no_zd.png", point), 1.0f, 5);
        break;
    case BattleEffectId::kAmmoPrice:
        addMoneyText(static_cast<int>(value), point);
        break;
    case BattleEffectId::kAmmoHint:
        // Loaded from a file of its own rather than through addFrame, and checked because create
        // can return null.
        if (Sprite* hint = Sprite::create("ts_zd.png")) {
            hint->setPosition(point);
            addChild(hint);
            runBlinkThenFade(hint, 2.0f, 10);
        }
        break;
    case BattleEffectId::kEquipPrice:
        addMoneyText(static_cast<int>(value), point);
        break;
    default:
        break;
    }
    // An id that matches no case still succeeds and gives an empty node.
    return true;
}

// Moves the case by fixed amounts per frame and ignores `dt`, so the flight takes more seconds at
// a lower frame rate.
void BattleEffects::update(float dt) {
    (void)dt;
    if (!shell)
        return;
    shell->setRotation(shell->rotation() - kShellSpinDegrees);
    shellSpeedY -= kShellGravity;
    shell->setPosition(shell->position() + Vec2{shellSpeedX, shellSpeedY});
    if (shell->positionY() < kShellFloorY) {
        playSound(progress_, "shel_", static_cast<int>(randRange(0, 2)));
        unscheduleUpdate();
        // The case lies on the scope view, whose bolt may close once the case has landed.
        if (auto* scope = dynamic_cast<ShellCatcher*>(parent()))
            scope->shellLanded();
        // Has to come last: it detaches the node, after which parent() would no longer find the
        // scope view, and it may free the node, so no member may be used after it.
        removeFromParent(true);
    }
}

void BattleEffects::animateOver() {
    removeFromParent(true);
}

// A missing frame is recorded by the cache and gives a sprite that draws nothing, so the effect
// keeps its timing and still ends.
Sprite* BattleEffects::addFrame(const char* frameName, Vec2 point) {
    Sprite* picture = Sprite::createWithSpriteFrameName(frameName);
    picture->setPosition(point);
    addChild(picture);
    return picture;
}

// `first` at `point` and `scale`, then frames 1 to 7 of `pattern`, `delay` seconds each, and the
// effect ends.
void BattleEffects::playFramesOnce(const char* first, const char* pattern, float delay, Vec2 point,
                                   float scale) {
    Sprite* picture = addFrame(first, point);
    picture->setScale(scale);
    // Seven frames take 0.49 s for the blood at 0.07 s each and 0.28 s for the explosion at 0.04
    // s. The callback then removes the effect together with this picture.
    picture->runAction(
        Sequence::create({Animate::create(Animation::createWithFrameNames(pattern, 1, 7, delay)),
                          CallFunc::create([this] { animateOver(); })}));
}

void BattleEffects::addMoneyText(int amount, Vec2 point) {
    char text[16];
    // The amount is shown as a cost: 300 reads "-300".
    std::snprintf(text, sizeof text, "-%d", amount);
    LabelBMFont* label = LabelBMFont::create(text, "futura-48.fnt");
    if (!label)
        return;
    label->setAnchorPoint({0, 1});
    label->setPosition(point);
    label->setScale(kMoneyTextScale);
    addChild(label, 1, kMoneyTextTag);
    // Drifts 50 points down while it fades, both over the same second.
    label->runAction(Spawn::create({MoveBy::create(1.0f, {0, -50}), FadeOut::create(1.0f)}));
}

void BattleEffects::addComboCount(int digit, Vec2 point) {
    // The word and the digit pop separately, so a missing word picture does not stop the digit.
    if (Sprite* word = Sprite::create("combo.png")) {
        word->setAnchorPoint({0, 0});
        word->setPosition(point + Vec2{20, 0});
        addChild(word);
        runStandardPop(word);
    }
    SpriteBatchNode* strip = SpriteBatchNode::create("sys_num.png");
    if (!strip)
        return;
    addChild(strip);
    // Cuts a single cell out of the strip, so `digit` has to be one digit: 3 takes x from 183 to
    // 244.
    Sprite* number = Sprite::createWithTexture(
        strip->texture(), Rect{static_cast<float>(digit) * kDigitWidth, 0, kDigitWidth, kDigitHeight});
    if (!number)
        return;
    number->setAnchorPoint({0, 0});
    number->setPosition(point + Vec2{-40, -10});
    // A batch node draws children that use its own texture, which is why the digit was made from
    // strip->texture().
    strip->addChild(number);
    runStandardPop(number);
}

void BattleEffects::ejectShell(Vec2 point) {
    // Setting `shell` is what makes update and onEnter act; for the other effects it stays null
    // and both leave the node alone.
    shell = addFrame("bullet.png", point);
    shellSpeedX = kShellStartSpeedX;
    shellSpeedY = kShellStartSpeedY;
    scheduleUpdate();
}

// The flight is announced here rather than in ejectShell, because that runs inside create, before
// the node has been added to a parent.
void BattleEffects::onEnter() {
    Node::onEnter();
    // The case flies over the scope view it was added to, whose bolt stays open until it lands.
    if (shell && !shellToldFlying)
        if (auto* catcher = dynamic_cast<ShellCatcher*>(parent())) {
            // onEnter runs again if the node re-enters a scene; the flag keeps shellFlying to one
            // call, matching the one shellLanded.
            shellToldFlying = true;
            catcher->shellFlying();
        }
}
