/*
 * Builds lists of frames and plays them on a sprite. Starting an Animate remembers the sprite's
 * current frame and shows step 0. Each update then turns progress into a step number counted
 * across all loops, and changes the picture only when that number changes. Stopping puts the
 * remembered frame back if the animation asks for it.
 */
#include "engine/actions/Animation.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

Animation* Animation::create() {
    return adoptCreated(new Animation);
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->delay_ = delayPerUnit;
    animation->loops_ = loops;
    return animation;
}

Animation* Animation::createWithFrameNames(const std::string& format, int first, int last, float delayPerUnit,
                                           unsigned loops) {
    Animation* animation = create({}, delayPerUnit, loops);
    for (int i = first; i <= last; ++i) {
        char name[256];
        std::snprintf(name, sizeof name, format.c_str(), i);
        animation->addSpriteFrameWithName(name);
    }
    return animation;
}

void Animation::addSpriteFrameWithName(const std::string& frameName) {
    frames_.emplace_back(SpriteFrameCache::instance().spriteFrameByName(frameName));
}

Animate* Animate::create(Animation* animation) {
    if (!animation)
        return nullptr;
    return adoptCreated(new Animate(animation));
}

// The length is fixed here, while update reads the frames and loops afresh. Changing the animation
// afterwards alters which frame shows at a given progress, not how long the action lasts.
Animate::Animate(Animation* animation) : ActionInterval(animation->duration()), animation_(animation) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A target that is not a Sprite gives null, and update and stop then leave it alone.
    sprite_ = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite_ ? sprite_->displayFrame() : nullptr;
    shownStep_ = -1;
    // The first frame shows from the start, not from the first step.
    update(0);
}

void Animate::update(float t) {
    const auto& frames = animation_->frames();
    if (!sprite_ || frames.empty())
        return;
    const long total = static_cast<long>(frames.size()) * static_cast<long>(animation_->loops());
    // The small allowance keeps sums of frame times that reach a frame's start exactly from
    // landing just short of it.
    long step = static_cast<long>(std::floor(static_cast<double>(t) * static_cast<double>(total) + 1e-4));
    // Seven frames looped twice give a total of 14: t = 0.5 is step 7, the first frame again, and
    // t = 1 would be step 14, so it is held at 13, the last frame.
    step = std::clamp(step, 0L, total - 1);
    if (step == shownStep_)
        return;
    shownStep_ = step;
    if (SpriteFrame* frame = frames[static_cast<size_t>(step) % frames.size()].get())
        sprite_->setDisplayFrame(frame);
}

void Animate::stop() {
    if (sprite_ && animation_->restoresOriginalFrame() && originalFrame_)
        sprite_->setDisplayFrame(originalFrame_.get());
    ActionInterval::stop();
}

} // namespace eng
