/*
 * Runs actions on nodes frame by frame and checks both the values they end on and the frame on
 * which they end. Each step is 1/60 s, so a duration in seconds times 60 gives the frame to
 * expect. Nodes hang below the fixture's running scene, because an action makes no progress on a
 * node outside it. Where the exact frame is not the point, a test steps one or more frames past
 * the end.
 */
#include "SceneFixture.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Node.h"

namespace {

using namespace eng;

using Actions = SceneTest;

TEST_F(Actions, IntervalActionsEndOnTheirFrameWithExactValues) {
    Node* n = Node::create();
    scene_->addChild(n);
    n->runAction(MoveTo::create(0.5f, {30, 60}));
    // Half a second is 30 frames. After 29 the action must still be running and short of its
    // target; the next frame must land on it exactly and drop the action.
    step(29);
    EXPECT_LT(n->positionX(), 30);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    step(1);
    EXPECT_EQ(n->position(), (Vec2{30, 60}));
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(Actions, EachKindReachesItsTarget) {
    struct Case {
        const char* name;
        // A factory rather than a finished action, so that each one is created just before its own
        // node runs it.
        std::function<FiniteTimeAction*()> make;
        std::function<bool(Node*)> check;
    };
    const std::vector<Case> cases = {
        {"MoveBy",
         [] {
             return MoveBy::create(0.2f, {5, -5});
         },
         [](Node* n) {
             // The node starts at (10, 10), so a move by (5, -5) ends at (15, 5).
             return n->position() == Vec2{15, 5};
         }},
        {"ScaleTo", [] { return ScaleTo::create(0.2f, 3); }, [](Node* n) { return n->scale() == 3; }},
        {"ScaleBy", [] { return ScaleBy::create(0.2f, 2, 4); },
         [](Node* n) { return n->scaleX() == 2 && n->scaleY() == 4; }},
        {"RotateBy", [] { return RotateBy::create(0.2f, 450); },
         [](Node* n) { return n->rotation() == 450; }},
        {"RotateTo", [] { return RotateTo::create(0.2f, 90); }, [](Node* n) { return n->rotation() == 90; }},
        {"FadeOut", [] { return FadeOut::create(0.2f); }, [](Node* n) { return n->opacity() == 0; }},
        {"FadeTo", [] { return FadeTo::create(0.2f, 77); }, [](Node* n) { return n->opacity() == 77; }},
        {"Blink", [] { return Blink::create(0.2f, 3); }, [](Node* n) { return n->isVisible(); }},
        {"Hide", [] { return Hide::create(); }, [](Node* n) { return !n->isVisible(); }},
        {"Place",
         [] {
             return Place::create({1, 2});
         },
         [](Node* n) {
             return n->position() == Vec2{1, 2};
         }},
    };
    for (const Case& c : cases) {
        Node* n = Node::create();
        n->setPosition(10, 10);
        scene_->addChild(n);
        n->runAction(c.make());
        // The 0.2 s actions take 12 frames; the thirteenth is spare. Instant actions need no more
        // than that either.
        step(13);
        EXPECT_TRUE(c.check(n)) << c.name;
        EXPECT_EQ(n->numberOfRunningActions(), 0u) << c.name;
    }
}

TEST_F(Actions, SequenceRunsInOrderAndCallsBackOnItsFrame) {
    Node* n = Node::create();
    scene_->addChild(n);
    std::vector<uint64_t> calls;
    // Records the frame number, so the test can tell when the callback ran and not just that it
    // did.
    auto mark = [&] { calls.push_back(Director::instance().frameCount()); };
    const uint64_t start = Director::instance().frameCount();
    n->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create(mark),
                                   MoveBy::create(0.25f, {10, 0}), CallFunc::create(mark)}));
    step(60);
    ASSERT_EQ(calls.size(), 2u);
    // The callback fires on the frame that completes the delay, at 0.5 s or frame 30. The move
    // then takes 15 frames more, which puts the second call on frame 45.
    EXPECT_EQ(calls[0] - start, 30u);
    EXPECT_EQ(calls[1] - start, 45u);
    EXPECT_EQ(n->positionX(), 10);
}

TEST_F(Actions, RepeatSpawnAndForever) {
    Node* n = Node::create();
    scene_->addChild(n);
    int count = 0;
    // Four rounds of 0.1 s are over after about 24 frames. The remaining frames show that no fifth
    // round follows.
    n->runAction(
        Repeat::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++count; })}), 4));
    Node* m = Node::create();
    scene_->addChild(m);
    // Both parts start together and differ in length, so the scale must go on after the move has
    // ended.
    m->runAction(Spawn::create({MoveTo::create(0.1f, {4, 4}), ScaleTo::create(0.2f, 2)}));
    Node* f = Node::create();
    scene_->addChild(f);
    f->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
    step(60);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(m->position(), (Vec2{4, 4}));
    EXPECT_EQ(m->scale(), 2);
    // One second holds two rounds of 90 degrees, and each round has to start from where the last
    // one stopped. The tolerance allows for rounding at the seam.
    EXPECT_NEAR(f->rotation(), 180, 1e-3);
    EXPECT_EQ(f->numberOfRunningActions(), 1u);
}

TEST_F(Actions, RemoveSelfAtTheEndOfASequenceDestroysAfterwards) {
    Node* n = Node::create();
    scene_->addChild(n);
    n->runAction(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create()}));
    step(7);
    EXPECT_EQ(scene_->childCount(), 0u);
}

TEST_F(Actions, ActionsWaitUntilTheNodeRuns) {
    // Nothing else owns the node until it joins the scene, so the RefPtr has to keep it through
    // the first ten frames.
    RefPtr<Node> n = Node::create();
    n->runAction(MoveTo::create(0.1f, {9, 9}));
    step(10);
    // Ten frames would be enough for the 0.1 s move, so an unchanged position shows that the time
    // did not count.
    EXPECT_EQ(n->position(), (Vec2{0, 0}));
    scene_->addChild(n.get());
    step(6);
    EXPECT_EQ(n->position(), (Vec2{9, 9}));
}

} // namespace
