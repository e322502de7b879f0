/*
 * Steps the running scene by whole frames of 1/60 s and counts how often a node's timers and
 * updates fire. The cases cover intervals, repeats and delays, then what stops a schedule: the
 * node being outside the scene, a pause of the node or the director, and removal from within a
 * callback.
 */
#include "SceneFixture.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace {

using eng::Node;

using Scheduling = SceneTest;

TEST_F(Scheduling, IntervalTimersFireByAccumulatedTimeWithoutDrift) {
    Node* n = Node::create();
    scene_->addChild(n);
    std::vector<uint64_t> fired;
    n->schedule(
        "half", [&](float) { fired.push_back(eng::Director::instance().frameCount()); }, 0.5f);
    const uint64_t start = eng::Director::instance().frameCount();
    step(90);
    ASSERT_EQ(fired.size(), 3u);
    // Half a second is 30 frames. Firing at exactly 60 and 90 as well shows that no error builds
    // up from one interval to the next.
    EXPECT_EQ(fired[0] - start, 30u);
    EXPECT_EQ(fired[1] - start, 60u);
    EXPECT_EQ(fired[2] - start, 90u);
}

TEST_F(Scheduling, RepeatDelayAndOnceCountExactly) {
    Node* n = Node::create();
    scene_->addChild(n);
    int repeats = 0, once = 0;
    n->schedule(
        "r", [&](float) { ++repeats; }, 0.1f, 2, 1.0f); // first at 1 s, then 2 more
    n->scheduleOnce(
        "o", [&](float) { ++once; }, 0.25f);
    // 0.25 s is 15 frames, so the fourteenth must not fire and the next must.
    step(14);
    EXPECT_EQ(once, 0);
    step(1);
    EXPECT_EQ(once, 1);
    // Frame 60 in all, the end of the 1 s delay.
    step(45);
    EXPECT_EQ(repeats, 1);
    // Over 3 s more at 0.1 s apart would fire some 30 times without the limit; one firing plus two
    // repeats makes 3.
    step(200);
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(n->isScheduled("r"));
}

TEST_F(Scheduling, SchedulesWaitForTheSceneAndStopWhenTheNodeLeaves) {
    // The reference keeps the node alive while it has no parent, before it is added and after it
    // is removed.
    eng::RefPtr<Node> n = Node::create();
    int ticks = 0;
    n->schedule("t", [&](float) { ++ticks; });
    step(3);
    EXPECT_EQ(ticks, 0);
    scene_->addChild(n.get());
    step(3);
    EXPECT_EQ(ticks, 3);
    n->removeFromParent(false);
    step(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Scheduling, PauseStopsUpdatesAndTimersTogether) {
    struct Updating : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    auto* n = eng::adoptCreated(new Updating);
    scene_->addChild(n);
    int timers = 0;
    n->scheduleUpdate();
    n->schedule("t", [&](float) { ++timers; });
    step(2);
    n->pauseSchedulerAndActions();
    step(5);
    EXPECT_EQ(n->updates, 2);
    EXPECT_EQ(timers, 2);
    n->resumeSchedulerAndActions();
    // The node runs again but the director is paused, so frames still bring no updates.
    eng::Director::instance().pause();
    step(5);
    EXPECT_EQ(n->updates, 2);
    eng::Director::instance().resume();
    step(1);
    // One frame gives one update; paused frames are not made up.
    EXPECT_EQ(n->updates, 3);
}

TEST_F(Scheduling, ANodeRemovedByItsOwnTimerSurvivesTheCallback) {
    Node* n = Node::create();
    scene_->addChild(n);
    bool ranToEnd = false;
    n->schedule("bye", [&, n](float) {
        n->removeFromParent();
        // Draining here releases whatever the pool still holds, so the node cannot survive merely
        // by waiting in it.
        eng::AutoreleasePool::current().drain();
        n->setTag(3); // still alive: the scheduler holds it for the call
        ranToEnd = true;
    });
    step(3);
    EXPECT_TRUE(ranToEnd);
}

} // namespace
