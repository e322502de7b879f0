// The common part of the scope's touch controls: a sprite from an atlas frame that, while it is
// in the running scene, takes touches for itself before the layers underneath (a targeted
// receiver at priority -1 that swallows what it claims).
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"

class Battlefield;

class ScopeControl : public eng::Sprite, public eng::TargetedTouchReceiver {
public:
    static constexpr int kTouchPriority = -1;

    void onEnter() override;
    void onExit() override;

    // The control's box in its own coordinates, relative to its anchor: (-ax, -ay, w, h).
    eng::Rect rect() const;
    // Whether the touch, in the control's coordinates relative to its anchor, lies in rect().
    bool containsTouchLocation(const eng::Touch& touch) const;

protected:
    ScopeControl() = default;
    // The battlefield that made the control, whose scope it works and whose HUD says when.
    Battlefield* battlefield = nullptr;
    ~ScopeControl() override;
    // The controls act only once the first mission's demonstration is over.
    bool mayAct() const;

    template <class T>
    static T* createFromFrame(T* control, eng::SpriteFrame* frame, Battlefield& battlefield) {
        control->battlefield = &battlefield;
        return eng::adoptCreated(control, [frame](T* c) { return c->initWithSpriteFrame(frame); });
    }
};
