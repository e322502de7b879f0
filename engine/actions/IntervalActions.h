// Moves, scales, turns, fades, blinks and waits over a duration in seconds.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"

#include <cstdint>

namespace eng {

// The end point is fixed at construction, but start_ is no constructor argument, because it
// depends on where the target stands when the action starts. startWithTarget therefore has to run
// before update.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveTo(float duration, Vec2 end) : ActionInterval(duration), end_(end) {}
    Vec2 start_, end_;
};

// Takes a displacement where MoveTo takes an end point, so one set of arguments carries nodes at
// different places to different ends.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    Vec2 start_, delta_;
};

class ScaleTo : public ActionInterval {
public:
    // Passes one scale for both axes: create(1, 2) is create(1, 2, 2).
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    // The starts hold 1, the unscaled size, until the action has a target; the ends have no
    // default and come only from the constructor.
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ScaleBy(float duration, float fx, float fy) : ActionInterval(duration), factorX_(fx), factorY_(fy) {}
    float startX_ = 1, startY_ = 1, factorX_, factorY_;
};

// Turns from the node's current orientation (its rotation taken into [0, 360)) straight to
// the target angle, so a target several turns away spins those whole turns.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo(float duration, float end) : ActionInterval(duration), end_(end) {}
    float start_ = 0, end_;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy(float duration, float delta) : ActionInterval(duration), delta_(delta) {}
    float start_ = 0, delta_;
};

// From the node's current opacity to a target.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // With fromCurrent false, as FadeIn and FadeOut pass it, the fade runs between the two given
    // opacities; with true, from_ is only a stand-by until the target's own opacity is known.
    FadeTo(float duration, uint8_t from, uint8_t to, bool fromCurrent)
        : ActionInterval(duration), from_(from), to_(to), fromCurrent_(fromCurrent) {}
    uint8_t from_, to_;
    bool fromCurrent_;
};

// From transparent to opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

private:
    // Starts at 0 whatever opacity the node has, so a node at 128 drops to transparent first
    // rather than brightening from 128.
    explicit FadeIn(float duration) : FadeTo(duration, 0, 255, false) {}
};

// From opaque to transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

private:
    explicit FadeOut(float duration) : FadeTo(duration, 255, 0, false) {}
};

// Toggles visibility `times` times over the duration, then restores the visibility it found.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    // A count of 0 is taken as 1, so times_ is at least 1 and dividing the duration into that many
    // slices is defined.
    Blink(float duration, unsigned times) : ActionInterval(duration), times_(times ? times : 1) {}
    unsigned times_;
    bool originalVisible_ = true;
};

// Overrides neither startWithTarget nor update, so it adds nothing to ActionInterval but its
// length. Placed in a Sequence, it holds back the part after it for that many seconds.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

} // namespace eng
