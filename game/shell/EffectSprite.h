// Effect sprites: a sprite that starts from one atlas frame chosen by an effect id and then plays
// a short built-in behaviour (a frame animation, a pop-and-fade, a pulse, a streak or a floating
// money text). It only shows: what a marker or a money text stands for was counted or paid by
// the rule that decided it. Callers add the sprite to a layer of their choice; the ones that end
// remove themselves.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

struct RunSettings;
struct SavedProgress;

namespace eng {
class Node;
class SpriteFrameCache;
} // namespace eng

class EffectSprite : public eng::Sprite {
public:
    // The effect `id` (SpriteEffectId, GameIds.h) from its frame in `cache`, placed at `point`, starting at
    // `scale`; its sound, if it has one, is silent when `progress` has sound muted. Null when the id has no
    // frame (10 and ids outside 0..16) or the frame is not in the cache; nothing changes then.
    static EffectSprite* create(const SavedProgress& progress, eng::SpriteFrameCache* cache, int id,
                                eng::Vec2 point, float scale);
    // As above with the money `amount` of kMoney (positive shows "+amount", otherwise "-|amount|").
    static EffectSprite* create(const SavedProgress& progress, eng::SpriteFrameCache* cache, int id,
                                eng::Vec2 point, float scale, int amount);
    // A kill marker (kHeadShot or kKill) for the kill that brought the combo to `comboCount`,
    // whose sound it plays. Made by the creators above, a marker plays as a combo's first kill.
    static EffectSprite* createKillMarker(const SavedProgress& progress, eng::SpriteFrameCache* cache, int id,
                                          eng::Vec2 point, float scale, int comboCount);

    // Starts the behaviour of `effectId`, playing its sound unless `progress` has sound muted.
    virtual void startEffect(const SavedProgress& progress, eng::SpriteFrameCache* cache);
    // Plays the frames "<prefix>0.png" ... "<prefix><count - 1>.png" of `cache`, `delay` seconds each,
    // then animateOver().
    virtual void runAnimate(eng::SpriteFrameCache* cache, const char* prefix, int count, float delay);
    // The end of every effect that ends: removes the sprite from its parent (a notice shown by
    // showNoMoneyEffect first clears the noMoneyShowing it set).
    virtual void animateOver();

    int effectId = 0;
    int amount = 0;

protected:
    EffectSprite() = default;
    ~EffectSprite() override;

private:
    friend EffectSprite* showNoMoneyEffect(eng::Node* host, RunSettings& settings,
                                           eng::SpriteFrameCache* cache);

    // The sprite of `id` posed at `point` and `scale`, its behaviour not started; a null `cache`
    // becomes the shared one.
    static EffectSprite* make(eng::SpriteFrameCache*& cache, int id, eng::Vec2 point, float scale, int amount,
                              int comboCount);
    static EffectSprite* makeStarted(const SavedProgress& progress, eng::SpriteFrameCache* cache, int id,
                                     eng::Vec2 point, float scale, int amount, int comboCount);
    void playStartSound(const SavedProgress& progress);
    void startMoving(eng::SpriteFrameCache* cache);
    bool startAnimatedEffect(eng::SpriteFrameCache* cache);
    void startTimedEffect();
    void releaseNoMoneyFlag();
    void runStreak();
    void runMarkerEnding();
    void runMoneyText();
    // The combo's count a kill marker shows.
    int comboCount_ = 1;
    // The settings whose noMoneyShowing this notice holds while it shows; null unless showNoMoneyEffect made
    // it.
    RunSettings* noMoneyFlag_ = nullptr;
};

// The not-enough-money reaction: effect 7 at (400, 180), growing from scale 0, added to `host` at
// z 10, unless one is already showing (`settings`' noMoneyShowing). The notice sets that flag and
// clears it when it ends or is released, so `settings` must outlive it. `cache` null means the shared
// frame cache. Returns the effect, or null when none was added.
EffectSprite* showNoMoneyEffect(eng::Node* host, RunSettings& settings,
                                eng::SpriteFrameCache* cache = nullptr);
