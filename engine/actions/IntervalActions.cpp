/*
 * Changes a node's position, scale, rotation, opacity or visibility over time. startWithTarget()
 * calls the base class and then records the node's value at that moment; update(t) works out the
 * new value from that record and t, not from the last frame's result, so rounding errors do not
 * pile up and skipped frames do no harm. The record is taken at the start and not at creation, so
 * startWithTarget() must run before update().
 */
#include "engine/actions/IntervalActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace eng {

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return adoptCreated(new MoveTo(duration, position));
}
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
}
void MoveTo::update(float t) {
    target_->setPosition(start_ + (end_ - start_) * t);
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return adoptCreated(new MoveBy(duration, delta));
}
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
}
void MoveBy::update(float t) {
    target_->setPosition(start_ + delta_ * t);
}

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    return adoptCreated(new ScaleTo(duration, sx, sy));
}
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}
void ScaleTo::update(float t) {
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

ScaleBy* ScaleBy::create(float duration, float fx, float fy) {
    return adoptCreated(new ScaleBy(duration, fx, fy));
}
void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}
void ScaleBy::update(float t) {
    // The factor is blended from 1 to factorX_ and multiplies the starting scale: from 2 with
    // factor 3, t = 0.5 gives 2 * (1 + 2 * 0.5) = 4, and t = 1 gives 6.
    target_->setScaleX(startX_ * (1 + (factorX_ - 1) * t));
    target_->setScaleY(startY_ * (1 + (factorY_ - 1) * t));
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return adoptCreated(new RotateTo(duration, degrees));
}
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod keeps the sign, so a negative rotation needs a whole turn added: -450 gives -90, then
    // 270.
    start_ = std::fmod(target->rotation(), 360.0f);
    if (start_ < 0)
        start_ += 360.0f;
}
void RotateTo::update(float t) {
    target_->setRotation(start_ + (end_ - start_) * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return adoptCreated(new RotateBy(duration, degrees));
}
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->rotation();
}
void RotateBy::update(float t) {
    target_->setRotation(start_ + delta_ * t);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    // The 0 is not used as a start: with the last argument true, startWithTarget() replaces it
    // with the node's opacity.
    return adoptCreated(new FadeTo(duration, 0, opacity, true));
}
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (fromCurrent_)
        from_ = target->opacity();
}
void FadeTo::update(float t) {
    const float value = from_ + (static_cast<float>(to_) - from_) * t;
    // Rounds to the nearest step: 0 to 255 at t = 0.5 is 127.5, set as 128.
    target_->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

FadeIn* FadeIn::create(float duration) {
    return adoptCreated(new FadeIn(duration));
}
FadeOut* FadeOut::create(float duration) {
    return adoptCreated(new FadeOut(duration));
}

Blink* Blink::create(float duration, unsigned times) {
    return adoptCreated(new Blink(duration, times));
}
void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}
void Blink::update(float t) {
    // At the end the visibility found at the start is put back, whatever the phase sum below would
    // give.
    if (t >= 1.0f) {
        target_->setVisible(originalVisible_);
        return;
    }
    const float slice = 1.0f / times_;
    const float within = std::fmod(t, slice);
    // Each slice is hidden in its first half and shown in its second: with times_ 2 a slice is
    // 0.5, so t = 0.1 hides and t = 0.3 shows.
    target_->setVisible(within > slice / 2);
}
void Blink::stop() {
    if (target_)
        target_->setVisible(originalVisible_);
}

DelayTime* DelayTime::create(float duration) {
    return adoptCreated(new DelayTime(duration));
}

} // namespace eng
