/*
 * Feeds touches, tilt and back key events straight into the director's dispatchers and checks
 * which layers hear them and in what order. Probe layers write a line to a shared log for each
 * event, and the tests compare the whole log, so an extra or missing delivery fails as well.
 * Touches go to the one-by-one receivers first, lower priority numbers ahead and newer layers
 * before older ones at the same priority. Receivers of whole sets get what those have not
 * swallowed.
 */
#include "SceneFixture.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"

namespace {

using namespace eng;

// A layer that logs what it sees under its name.
struct Probe : Layer {
    // Not owned: the vector belongs to the test and has to be there whenever an event is delivered
    // to the probe.
    std::vector<std::string>* log = nullptr;
    std::string name;
    // The answer touchBegan gives. A probe that refuses the touch hears nothing of its later moves
    // or its end.
    bool claims = true;
    // Runs inside touchBegan, after the log entry and before the answer, which lets a test change
    // the layers in the middle of a delivery.
    std::function<void()> onBegan;
    static Probe* make(std::vector<std::string>* log, std::string name, int priority, bool oneByOne = true,
                       bool swallows = true) {
        auto* p = adoptCreated(new Probe, [](Probe* p) { return p->init(); });
        p->log = log;
        p->name = std::move(name);
        p->setTouchMode(oneByOne ? TouchMode::OneByOne : TouchMode::AllAtOnce);
        p->setTouchPriority(priority);
        p->setSwallowsTouches(swallows);
        p->setTouchEnabled(true);
        return p;
    }
    bool touchBegan(Touch&) override {
        log->push_back(name + " began");
        if (onBegan)
            onBegan();
        return claims;
    }
    void touchMoved(Touch&) override { log->push_back(name + " moved"); }
    void touchEnded(Touch&) override { log->push_back(name + " ended"); }
    void touchesBegan(const std::vector<Touch*>& t) override {
        log->push_back(name + " set began " + std::to_string(t.size()));
    }
    void touchesEnded(const std::vector<Touch*>&) override { log->push_back(name + " set ended"); }
    void didAccelerate(const Acceleration& a) override {
        // Cut down to a whole number to keep the text simple, so an x of 2 is logged as "tilt 2".
        log->push_back(name + " tilt " + std::to_string(int(a.x)));
    }
    void keyBackClicked() override { log->push_back(name + " back"); }
};

using Input = SceneTest;

// The three calls share the id 1, which ties the move and the end to the touch that began.
void tap(Vec2 at) {
    TouchDispatcher& d = Director::instance().touchDispatcher();
    d.touchesBegan({{1, at}});
    d.touchesMoved({{1, at + Vec2{1, 1}}});
    d.touchesEnded({{1, at}});
}

TEST_F(Input, PriorityThenNewestFirstAndSwallowing) {
    std::vector<std::string> log;
    Probe* low = Probe::make(&log, "low", 0);
    Probe* high = Probe::make(&log, "high", -10);
    Probe* newer = Probe::make(&log, "newer", 0);
    // Takes whole sets, and its priority of -100 does not bring it ahead of the one-by-one layers.
    Probe* all = Probe::make(&log, "all", -100, false);
    for (Probe* p : {low, high, newer, all})
        scene_->addChild(p);
    // The touch passes high by and is claimed by newer, which beats low because it joined the
    // scene later. It swallows the touch, so low and all hear nothing.
    high->claims = false;
    tap({5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"high began", "newer began", "newer moved", "newer ended"}));
    log.clear();
    newer->claims = false;
    tap({5, 5});
    EXPECT_EQ(log,
              (std::vector<std::string>{"high began", "newer began", "low began", "low moved", "low ended"}));
    log.clear();
    low->claims = false;
    // No "moved" line is expected from the set receiver, because Probe does not override
    // touchesMoved.
    tap({5, 5}); // nobody claims: the standard receiver gets the sets
    EXPECT_EQ(log, (std::vector<std::string>{"high began", "newer began", "low began", "all set began 1",
                                             "all set ended"}));
}

TEST_F(Input, AClaimerThatDoesNotSwallowLetsOthersSeeTheTouch) {
    std::vector<std::string> log;
    // The last argument turns swallowing off, so both layers claim the touch and both follow it to
    // its end.
    Probe* first = Probe::make(&log, "first", -1, true, false);
    Probe* second = Probe::make(&log, "second", 0);
    scene_->addChild(first);
    scene_->addChild(second);
    Director::instance().touchDispatcher().touchesBegan({{3, {1, 1}}});
    Director::instance().touchDispatcher().touchesEnded({{3, {1, 1}}});
    EXPECT_EQ(log, (std::vector<std::string>{"first began", "second began", "first ended", "second ended"}));
}

TEST_F(Input, ReceiversAddedOrRemovedDuringDeliveryAreSafe) {
    std::vector<std::string> log;
    Probe* front = Probe::make(&log, "front", -5);
    Probe* back = Probe::make(&log, "back", 0);
    scene_->addChild(front);
    scene_->addChild(back);
    // Refusing the touch lets it travel on, so back's silence comes from its removal and not from
    // swallowing.
    front->claims = false;
    // The front layer removes the one behind and adds a new one while the touch is delivered.
    front->onBegan = [&] {
        back->removeFromParent();
        scene_->addChild(Probe::make(&log, "late", 0));
        front->onBegan = nullptr;
    };
    tap({1, 1});
    // The new layer must not join a delivery already under way; it is heard from the second tap
    // on.
    EXPECT_EQ(log, (std::vector<std::string>{"front began"}));
    log.clear();
    tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "late began", "late moved", "late ended"}));
}

TEST_F(Input, LayersOutsideTheSceneHearNothing) {
    std::vector<std::string> log;
    // The RefPtr keeps the layer alive while it is outside the scene, both before it is added and
    // after it is removed.
    RefPtr<Probe> p = Probe::make(&log, "p", 0);
    p->setAccelerometerEnabled(true);
    p->setKeypadEnabled(true);
    tap({1, 1});
    Director::instance().accelerometerDispatcher().deliver({2, 0, 0, 0});
    EXPECT_TRUE(log.empty());
    scene_->addChild(p.get());
    Director::instance().accelerometerDispatcher().deliver({2, 0, 0, 0});
    Director::instance().keypadDispatcher().deliverBack();
    EXPECT_EQ(log, (std::vector<std::string>{"p tilt 2", "p back"}));
    p->removeFromParent();
    log.clear();
    Director::instance().keypadDispatcher().deliverBack();
    tap({1, 1});
    EXPECT_TRUE(log.empty());
}

TEST_F(Input, EndsOfUnknownTouchesAreIgnored) {
    std::vector<std::string> log;
    scene_->addChild(Probe::make(&log, "p", 0));
    // No touch with id 9 has begun, so neither call may reach the layer or leave an active touch
    // behind.
    Director::instance().touchDispatcher().touchesEnded({{9, {1, 1}}});
    Director::instance().touchDispatcher().touchesMoved({{9, {1, 1}}});
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Director::instance().touchDispatcher().activeTouches().empty());
}

} // namespace
