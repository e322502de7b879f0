// One-shot battle effects chosen by id: blood and explosions on hits, the spent cartridge case,
// hit-rating badges, the menu's bullet holes, warning blinks and floating money texts. The caller
// adds the node to a layer and forgets it; the effect animates by itself. The node sits at its
// parent's origin and places its pictures at the given point in the parent's coordinates.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

struct SavedProgress;

namespace eng {
class Sprite;
}

class BattleEffects : public eng::Node {
public:
    // The effect `id` (BattleEffectId, GameIds.h) at `point`; what `value` means depends on the id. Every id
    // gives a node (an empty one for ids that are not effects). Its sounds are silent when `progress` has
    // sound muted; the landing case reads it, so `progress` must outlive the effect.
    static BattleEffects* create(const SavedProgress& progress, int id, eng::Vec2 point, float value);

    bool initEffect(int id, eng::Vec2 point, float value);
    // Flies the cartridge case (kShell only).
    void update(float dt) override;
    // A case tells the scope view it lands on (its parent) that it flies.
    void onEnter() override;
    // Removes the effect from its parent with its actions: the end of kBlood and kExplosion.
    virtual void animateOver();

    eng::Sprite* shell = nullptr; // the cartridge case of kShell, a child
    float shellSpeedX = 0;        // points per frame
    float shellSpeedY = 0;
    bool shellToldFlying = false;

protected:
    explicit BattleEffects(const SavedProgress& progress) : progress_(progress) {}

private:
    eng::Sprite* addFrame(const char* frameName, eng::Vec2 point);
    void playFramesOnce(const char* first, const char* pattern, float delay, eng::Vec2 point, float scale);
    void addMoneyText(int amount, eng::Vec2 point);
    void addComboCount(int digit, eng::Vec2 point);
    void ejectShell(eng::Vec2 point);

    const SavedProgress& progress_;
};
