// Frame animation: an Animation is a list of atlas frames shown for `delayPerUnit` seconds each,
// `loops` times; Animate plays one on a sprite. Frame i of a loop shows from i x delay on, so
// 7 frames of 0.07 s last 0.49 s; when the action ends the last frame stays, or the sprite's
// frame from before the animation comes back when restoreOriginalFrame is set. A frame that is
// missing (null, already recorded as a missing asset) leaves the previous picture showing.
#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"

#include <string>
#include <vector>

namespace eng {

class Sprite;

class Animation : public Ref {
public:
    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    // Frames "prefix0.png" ... from the shared sprite-frame cache, formatted as `format` with
    // the index (e.g. "tx_xue_1_%d.png"), for indices first .. last.
    static Animation* createWithFrameNames(const std::string& format, int first, int last, float delayPerUnit,
                                           unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame) { frames_.emplace_back(frame); }
    void addSpriteFrameWithName(const std::string& frameName);
    const std::vector<RefPtr<SpriteFrame>>& frames() const { return frames_; }

    void setDelayPerUnit(float seconds) { delay_ = seconds; }
    float delayPerUnit() const { return delay_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned loops() const { return loops_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool restoresOriginalFrame() const { return restoreOriginalFrame_; }
    float duration() const {
        return delay_ * static_cast<float>(frames_.size()) * static_cast<float>(loops_);
    }

private:
    Animation() = default;

    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animation* animation() const { return animation_.get(); }

private:
    explicit Animate(Animation* animation);

    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    Sprite* sprite_ = nullptr;
    long shownStep_ = -1;
};

} // namespace eng
