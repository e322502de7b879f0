/*
 * Turns an effect id into a sprite with its first frame, then starts its sound and its actions.
 * The creators meet in makeStarted, which has make pose the sprite and then calls startEffect; the
 * no-money notice skips that path to start without a sound. Movement is looked up in two switches,
 * frame-driven effects first and timed ones second. Effects that end do so through animateOver,
 * while the running figure, logo, streak and help arrow never reach it and stay until something
 * else removes them.
 */
#include "game/shell/EffectSprite.h"

#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/MotionStreak.h"
#include "game/shell/GameIds.h"
#include "game/shell/OverEverything.h"
#include "game/shell/RandRange.h"
#include "game/shell/RunSettings.h"
#include "game/shell/Sound.h"

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The frame each id starts from; null for the ids that are not effects.
constexpr std::array<const char*, 17> kStartFrames = {
    "tx_t_0.png",   "tx_xue_0_0.png", "c_rola_0.png",  "zorv_logo_0.png", "tx_tu_0.png",  "nullimage.png",
    "ball_0.png",   "no_money.png",   "ball_1.png",    "u_addhp_0.png",   nullptr,        "ts_zd_0.png",
    "ts_dun_0.png", "addhp_arm.png",  "nullimage.png", "ts_zd_0.png",     "hua_ts_0.png",
};

// An id outside the table and an id with a null entry give the same answer, so make needs only one
// test for both.
const char* startFrameOf(int id) {
    if (id < 0 || id >= static_cast<int>(kStartFrames.size()))
        return nullptr;
    return kStartFrames[static_cast<size_t>(id)];
}

constexpr int kMoneyTextTag = 10;
constexpr float kMoneyTextScale = 0.6f;
constexpr eng::Vec2 kNoMoneyPosition{400, 180};
constexpr int kNoMoneyZ = 10;

// The cast drops the fraction, so a draw from [0, 3) becomes 0, 1 or 2.
int randomIndex0to2() {
    return static_cast<int>(randRange(0, 2));
}

// The index is appended to the prefix without padding: "tx_t_" with a count of 21 asks for
// tx_t_0.png up to tx_t_20.png. One pass lasts count times delay, here 1.05 s.
eng::Animation* framesOf(eng::SpriteFrameCache* cache, const char* prefix, int count, float delay) {
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "%s%d.png", prefix, i);
        frames.push_back(cache->spriteFrameByName(name));
    }
    return eng::Animation::create(frames, delay);
}

} // namespace

EffectSprite* EffectSprite::create(const SavedProgress& progress, eng::SpriteFrameCache* cache, int id,
                                   eng::Vec2 point, float scale) {
    return create(progress, cache, id, point, scale, 0);
}

EffectSprite* EffectSprite::create(const SavedProgress& progress, eng::SpriteFrameCache* cache, int id,
                                   eng::Vec2 point, float scale, int amount) {
    return makeStarted(progress, cache, id, point, scale, amount, 1);
}

EffectSprite* EffectSprite::createKillMarker(const SavedProgress& progress, eng::SpriteFrameCache* cache,
                                             int id, eng::Vec2 point, float scale, int comboCount) {
    // The amount is 0 because the kill markers never read it.
    return makeStarted(progress, cache, id, point, scale, 0, comboCount);
}

EffectSprite* EffectSprite::makeStarted(const SavedProgress& progress, eng::SpriteFrameCache* cache, int id,
                                        eng::Vec2 point, float scale, int amount, int comboCount) {
    // make takes the cache by reference, so a null passed in has become the shared cache by the
    // time startEffect needs it for the animation frames.
    EffectSprite* sprite = make(cache, id, point, scale, amount, comboCount);
    if (sprite)
        sprite->startEffect(progress, cache);
    return sprite;
}

EffectSprite* EffectSprite::make(eng::SpriteFrameCache*& cache, int id, eng::Vec2 point, float scale,
                                 int amount, int comboCount) {
    // The id is checked before the cache is touched, so an id without a frame leaves a null cache
    // null.
    const char* frameName = startFrameOf(id);
    if (!frameName)
        return nullptr;
    if (!cache)
        cache = &eng::SpriteFrameCache::instance();
    eng::SpriteFrame* frame = cache->spriteFrameByName(frameName);
    if (!frame)
        return nullptr;
    return eng::adoptCreated(new EffectSprite, [&](EffectSprite* sprite) {
        if (!sprite->initWithSpriteFrame(frame))
            return false;
        sprite->effectId = id;
        // The amount and the combo must be known before the behaviour starts, which shows them.
        sprite->amount = amount;
        sprite->comboCount_ = comboCount;
        sprite->setPosition(point);
        // The given scale is the start of every scaling action, which takes its start value
        // when the behaviour runs it, so it is set first.
        sprite->setScale(scale);
        return true;
    });
}

EffectSprite::~EffectSprite() {
    // A notice whose host went away before it ended must not keep blocking the next one.
    releaseNoMoneyFlag();
}

// Dropping the pointer makes a second call harmless. animateOver and the destructor both come
// here, and a finished notice destroyed late must not clear the flag that a newer notice has set
// meanwhile.
void EffectSprite::releaseNoMoneyFlag() {
    if (noMoneyFlag_)
        noMoneyFlag_->noMoneyShowing = 0;
    noMoneyFlag_ = nullptr;
}

void EffectSprite::startEffect(const SavedProgress& progress, eng::SpriteFrameCache* cache) {
    playStartSound(progress);
    startMoving(cache);
}

void EffectSprite::playStartSound(const SavedProgress& progress) {
    switch (effectId) {
    case SpriteEffectId::kShot:
        playSound(progress, "npcfire", randomIndex0to2());
        break;
    case SpriteEffectId::kBlood:
        playSound(progress, "cg_dao_", 0);
        break;
    case SpriteEffectId::kLogo:
        playSound(progress, "success_", 0);
        break;
    case SpriteEffectId::kHeadShot:
        // The combo's count starts at 1 and the sound's index at 0, so a third kill plays index 2.
        // Unlike kKill, a head shot sounds on the first kill too.
        playSound(progress, "combo_", comboCount_ - 1);
        break;
    case SpriteEffectId::kKill:
        // A combo's first kill is silent; the sound starts with the second.
        if (comboCount_ > 1)
            playSound(progress, "combo_", comboCount_ - 1);
        break;
    default:
        break;
    }
}

// The animated switch returns false for an id it does not handle, which is what sends that id to
// the timed switch. An effect handled in both would only ever run the animated part.
void EffectSprite::startMoving(eng::SpriteFrameCache* cache) {
    if (!startAnimatedEffect(cache))
        startTimedEffect();
}

// The effects that play frames or a loop of their own.
bool EffectSprite::startAnimatedEffect(eng::SpriteFrameCache* cache) {
    using namespace eng;
    switch (effectId) {
    case SpriteEffectId::kShot:
        // The anchor lies 15% up from the bottom edge, so the given point marks a spot near the
        // picture's foot rather than its middle.
        setAnchorPoint({0.5f, 0.15f});
        runAnimate(cache, "tx_t_", 21, 0.05f);
        // The frames take 21 * 0.05 = 1.05 s and then remove the sprite, so this 2 s move is cut
        // short after about 525 of its 1000 units.
        runAction(MoveBy::create(2.0f, {-1000, 0}));
        return true;
    case SpriteEffectId::kBlood:
        setAnchorPoint({0.5f, 0.15f});
        setRotation(-90);
        runAnimate(cache, "tx_xue_0_", 7, 0.05f);
        return true;
    case SpriteEffectId::kRunningFigure:
        // Nothing follows the loop, which repeats every 0.8 s, so whoever added the figure has to
        // remove it.
        runAction(RepeatForever::create(Animate::create(framesOf(cache, "c_rola_", 20, 0.04f))));
        return true;
    case SpriteEffectId::kLogo:
        // The logo grows or shrinks from the scale it was created with and then stays at full
        // size.
        runAction(ScaleTo::create(0.2f, 1));
        return true;
    case SpriteEffectId::kImpact:
        setAnchorPoint({0.5f, 0.15f});
        runAnimate(cache, "tx_tu_", 7, 0.05f);
        return true;
    case SpriteEffectId::kStreak:
        runStreak();
        return true;
    case SpriteEffectId::kHealPulse:
        // This sequence is what ends the effect, after 10 * 0.09 = 0.9 s. The pulse started next
        // has no end of its own and gets through a little over two of its 0.4 s rounds.
        runAnimate(cache, "u_addhp_", 10, 0.09f);
        runAction(
            RepeatForever::create(Sequence::create({ScaleTo::create(0.2f, 1), ScaleTo::create(0.2f, 0.9f)})));
        return true;
    default:
        return false;
    }
}

// The markers, notices and hints: a pop, a hold and a fade, or a pulse.
void EffectSprite::startTimedEffect() {
    using namespace eng;
    switch (effectId) {
    case SpriteEffectId::kHeadShot:
    case SpriteEffectId::kKill:
        runMarkerEnding();
        break;
    case SpriteEffectId::kNoMoney:
        // The notice lasts 0.07 + 0.5 + 0.5 = 1.07 s. The closing call also clears noMoneyShowing,
        // so without it no further notice could appear while this sprite lived.
        runAction(Sequence::create({ScaleTo::create(0.07f, 1), DelayTime::create(0.5f), FadeOut::create(0.5f),
                                    CallFunc::create([this] { animateOver(); })}));
        break;
    case SpriteEffectId::kAmmoHint:
    case SpriteEffectId::kShieldHint:
    case SpriteEffectId::kAmmoHintAgain:
        // The slow scaling also serves as the hold: a hint created at scale 1 just stands for 3 s,
        // then fades for 1.5 s.
        runAction(Sequence::create(
            {ScaleTo::create(3.0f, 1), FadeOut::create(1.5f), CallFunc::create([this] { animateOver(); })}));
        break;
    case SpriteEffectId::kHelpArrow:
        // The arrow shrinks away in 0.4 s and snaps back in 0.1 s, over and over, until it is
        // removed from outside.
        runAction(
            RepeatForever::create(Sequence::create({ScaleTo::create(0.4f, 0), ScaleTo::create(0.1f, 1)})));
        break;
    case SpriteEffectId::kMoney:
        runMoneyText();
        break;
    case SpriteEffectId::kSlideHint:
        setAnchorPoint({0, 0});
        runAction(Sequence::create({FadeOut::create(2.5f), CallFunc::create([this] { animateOver(); })}));
        break;
    default:
        break;
    }
}

// The streak hangs below the sprite through a holder node, so its path is relative to the sprite
// and it goes away with it. The movement ends after 1 s, but the sprite itself remains.
void EffectSprite::runStreak() {
    using namespace eng;
    Node* holder = Node::create();
    holder->setPosition({0, 0});
    addChild(holder);
    const float fadeSeconds = randRange(0.2f, 0.6f); // [0.2, 1.6)
    if (MotionStreak* streak = MotionStreak::create(fadeSeconds, 2, 2, {255, 255, 255}, "ball.png")) {
        holder->addChild(streak);
        streak->runAction(MoveTo::create(1.0f, {-2000, 0}));
    }
}

void EffectSprite::runAnimate(eng::SpriteFrameCache* cache, const char* prefix, int count, float delay) {
    using namespace eng;
    // The removal is a step of the same sequence, so it waits until the last frame has had its
    // full delay.
    runAction(Sequence::create({Animate::create(framesOf(cache, prefix, count, delay)),
                                CallFunc::create([this] { animateOver(); })}));
}

// The flag is released first because removal may drop the last reference to the sprite, after
// which its members must not be touched.
void EffectSprite::animateOver() {
    releaseNoMoneyFlag();
    removeFromParent(true);
}

// A blink alongside a pop to full size, a hold and a fade: 1.27 s in all.
void EffectSprite::runMarkerEnding() {
    using namespace eng;
    // The second scaling goes from 1 to 1 and so acts as the 0.7 s hold. The removal belongs to
    // the longer branch, so the short blink cannot end the marker early.
    runAction(Spawn::create(
        {Blink::create(0.07f, 1),
         Sequence::create({ScaleTo::create(0.07f, 1), ScaleTo::create(0.7f, 1), FadeOut::create(0.5f),
                           CallFunc::create([this] { animateOver(); })})}));
}

void EffectSprite::runMoneyText() {
    using namespace eng;
    // Room for a sign, the ten digits of the largest int and the terminator.
    char text[16];
    if (amount > 0) {
        std::snprintf(text, sizeof text, "+%d", amount);
    } else {
        // std::abs of the lowest int is undefined; the widest debit the balance can show is enough.
        const int taken = amount == INT_MIN ? INT_MAX : std::abs(amount);
        std::snprintf(text, sizeof text, "-%d", taken);
    }
    // If the label cannot be made, the actions below still run, so the empty sprite removes itself
    // all the same.
    if (LabelBMFont* label = LabelBMFont::create(text, "futura-48.fnt")) {
        label->setAnchorPoint({0, 1});
        label->setPosition({0, 0});
        // This multiplies with the sprite's own scale, so the text settles at 0.6 of the font's
        // size once the sprite has popped to 1.
        label->setScale(kMoneyTextScale);
        addChild(label, 1, kMoneyTextTag);
    }
    // The picture is empty; the text is what fades.
    setCascadeOpacityEnabled(true);
    // Shown for 0.07 + 0.7 + 0.5 = 1.27 s, as long as a kill marker.
    runAction(Sequence::create({ScaleTo::create(0.07f, 1), DelayTime::create(0.7f), FadeOut::create(0.5f),
                                CallFunc::create([this] { animateOver(); })}));
}

EffectSprite* showNoMoneyEffect(eng::Node* host, RunSettings& settings, eng::SpriteFrameCache* cache) {
    // The flag lives in the settings and not in the host, so a notice on one host also holds back
    // a notice on another that uses the same settings.
    if (!host || settings.noMoneyShowing)
        return nullptr;
    EffectSprite* notice = EffectSprite::make(cache, SpriteEffectId::kNoMoney, kNoMoneyPosition, 0, 0, 1);
    if (!notice)
        return nullptr;
    // The flag is taken only once the sprite exists; set earlier, a missing frame would leave it
    // raised with no notice to clear it.
    notice->noMoneyFlag_ = &settings;
    settings.noMoneyShowing = 1;
    // The notice is silent, so it starts without the progress a sound would be muted by.
    notice->startMoving(cache);
    host->addChild(notice, zOverEverything(host, kNoMoneyZ));
    return notice;
}
