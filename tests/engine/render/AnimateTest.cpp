/*
 * Plays animations and a motion streak on a running scene and checks them by stepping the scene a
 * fixed number of frames. No picture is needed: the frames have no texture, and a sprite's texture
 * rectangle tells which frame it has taken. The expected values come from turning steps into
 * seconds at 60 per second, so a changed delay, frame count or step count means working out the
 * numbers beside it again.
 */
#include "../scene/SceneFixture.h"

#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/files/MissingAssets.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/Sprite.h"

#include <vector>

namespace {

using namespace eng;

// Frame i is told apart by its rectangle's x.
std::vector<RefPtr<SpriteFrame>> numberedFrames(int count) {
    std::vector<RefPtr<SpriteFrame>> frames;
    for (int i = 0; i < count; ++i)
        frames.emplace_back(SpriteFrame::create(nullptr, {static_cast<float>(i), 0, 1, 1}));
    return frames;
}

// The animation is handed plain pointers; the caller's vector holds the references, so the tests
// keep it in a local variable until they end.
Animation* animationOf(const std::vector<RefPtr<SpriteFrame>>& frames, float delay, unsigned loops = 1) {
    std::vector<SpriteFrame*> raw;
    for (const auto& f : frames)
        raw.push_back(f.get());
    return Animation::create(raw, delay, loops);
}

// Reads back the number that numberedFrames put in the rectangle's x, so it works for whole
// numbers and for frames set up that way.
int shownFrame(const Sprite* sprite) {
    return static_cast<int>(sprite->textureRect().origin.x);
}

using Animate_ = SceneTest;

TEST_F(Animate_, EachFrameShowsForItsDelayAndTheLastStays) {
    auto frames = numberedFrames(7);
    Sprite* sprite = Sprite::create();
    scene_->addChild(sprite);
    bool ended = false;
    // 7 frames of 0.07 s: 0.49 s, which is 29.4 frames at 60 per second.
    sprite->runAction(Sequence::create(
        {Animate::create(animationOf(frames, 0.07f)), CallFunc::create([&] { ended = true; })}));
    EXPECT_EQ(shownFrame(sprite), 0);
    std::vector<int> seen;
    // seen[i] is read after step i + 1, so seen[8] is step 9 and seen[28] is step 29 (0.483 s),
    // past the last frame's start at 0.42 s. Step 30 (0.5 s) passes the end at 0.49 s and lets the
    // CallFunc run.
    for (int frame = 1; frame <= 30; ++frame) {
        step(1);
        seen.push_back(shownFrame(sprite));
    }
    // Frame k shows from k x 0.07 s on: steps 1-4 (to 0.067 s) show frame 0, step 5 frame 1.
    EXPECT_EQ(seen[3], 0);
    EXPECT_EQ(seen[4], 1);
    EXPECT_EQ(seen[8], 2); // 0.15 s
    EXPECT_EQ(seen[28], 6);
    EXPECT_TRUE(ended);
    EXPECT_EQ(shownFrame(sprite), 6);
}

TEST_F(Animate_, LoopsAndRestoresTheOriginalFrameWhenAsked) {
    auto frames = numberedFrames(3);
    // 42 lies outside the animation's own 0 to 2, so finding it at the end can only mean that the
    // original came back.
    RefPtr<SpriteFrame> original = SpriteFrame::create(nullptr, {42, 0, 1, 1});
    Sprite* sprite = Sprite::createWithSpriteFrame(original.get());
    scene_->addChild(sprite);
    Animation* animation = animationOf(frames, 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    // 3 frames x 0.1 s x 2 loops: the duration counts the loops.
    EXPECT_FLOAT_EQ(animation->duration(), 0.6f);
    sprite->runAction(Animate::create(animation));
    step(24); // 0.4 s: the second loop's frame 1
    EXPECT_EQ(shownFrame(sprite), 1);
    // 24 + 12 steps make 0.6 s, exactly the full duration.
    step(12);
    EXPECT_EQ(shownFrame(sprite), 42);
    EXPECT_TRUE(sprite->isFrameDisplayed(original.get()));
}

TEST_F(Animate_, FramesByNameThatAreMissingKeepThePreviousPicture) {
    MissingAssets::instance().clear();
    // Both ends of the range count, so 0 to 2 asks for three names. A missing one still takes its
    // place in the animation.
    Animation* animation = Animation::createWithFrameNames("nowhere_%d.png", 0, 2, 0.05f);
    EXPECT_EQ(animation->frames().size(), 3u);
    EXPECT_EQ(MissingAssets::instance().names(),
              (std::vector<std::string>{"nowhere_0.png", "nowhere_1.png", "nowhere_2.png"}));
    RefPtr<SpriteFrame> original = SpriteFrame::create(nullptr, {7, 0, 1, 1});
    Sprite* sprite = Sprite::createWithSpriteFrame(original.get());
    scene_->addChild(sprite);
    sprite->runAction(Animate::create(animation));
    // 10 steps are 0.167 s, more than the 3 x 0.05 s of the animation, so each missing frame has
    // had its turn.
    step(10);
    EXPECT_EQ(shownFrame(sprite), 7);
    MissingAssets::instance().clear();
}

using Streak = SceneTest;

TEST_F(Streak, LeavesAPointPerMinimumSegmentAndFadesThemOut) {
    MotionStreak* streak = MotionStreak::create(0.1f, 3, 3, {255, 255, 0}, static_cast<Texture2D*>(nullptr));
    scene_->addChild(streak);
    step(1);
    EXPECT_EQ(streak->pointCount(), 1u);
    streak->setPosition(2, 0); // under the minimum segment
    step(1);
    EXPECT_EQ(streak->pointCount(), 1u);
    // Each move is at least 10 points from the last one kept, so four points join the first. The
    // oldest is then 5 steps (0.083 s) old, still under the 0.1 s fade.
    for (int i = 1; i <= 4; ++i) {
        streak->setPosition(10.0f * i, 0);
        step(1);
    }
    EXPECT_EQ(streak->pointCount(), 5u);
    step(7); // 0.1 s after the last move the trail has faded; only where it stands is left
    EXPECT_EQ(streak->pointCount(), 1u);
}

} // namespace
