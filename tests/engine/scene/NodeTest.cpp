/*
 * Checks the node tree: drawing order, entering and leaving the running scene, transforms, opacity
 * and class names. Tracked nodes write their enter, exit and destruction to a log that a test
 * lends them through a static pointer, which shows the order of events across parent and child.
 * The other tests build small trees and compare results worked out by hand.
 */
#include "SceneFixture.h"

#include "engine/scene/Node.h"

#include <vector>

namespace {

using eng::Node;
using eng::Vec2;

struct Tracked : Node {
    // Shared by the tracked nodes and null unless a test sets it. The null checks let such nodes
    // live and die without a log.
    static inline std::vector<std::string>* log = nullptr;
    std::string name;
    static Tracked* make(std::string n) {
        auto* t = eng::adoptCreated(new Tracked);
        t->name = std::move(n);
        return t;
    }
    void onEnter() override {
        if (log)
            log->push_back("enter " + name);
        // The base call comes after the log entry because it is what takes the children in, so a
        // parent is logged before its child.
        Node::onEnter();
    }
    void onExit() override {
        if (log)
            log->push_back("exit " + name);
        Node::onExit();
    }
    ~Tracked() override {
        // This body runs before the Node destructor lets go of the children, hence "gone p" before
        // "gone c".
        if (log)
            log->push_back("gone " + name);
    }
};

using NodeTree = SceneTest;

TEST_F(NodeTree, ChildrenDrawByZThenArrival) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    parent->addChild(d, 0);
    // Sorted by z: b at -1, d at 0, then a and c at 1 in the order they were added.
    EXPECT_EQ(parent->children(), (std::vector<Node*>{b, d, a, c}));
    // Moving b to z 1 puts it behind a and c, as if it had just arrived there.
    parent->reorderChild(b, 1);
    EXPECT_EQ(parent->children(), (std::vector<Node*>{d, a, c, b}));
}

TEST_F(NodeTree, EnterExitAndCleanupFollowTheRunningScene) {
    std::vector<std::string> log;
    Tracked::log = &log;
    Tracked* parent = Tracked::make("p");
    parent->addChild(Tracked::make("c"), 0, 7);
    // The parent is not in the running scene yet, so adding a child to it makes nothing enter.
    EXPECT_TRUE(log.empty());
    scene_->addChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"enter p", "enter c"}));
    EXPECT_TRUE(parent->getChildByTag(7)->isRunning());
    log.clear();
    scene_->removeChild(parent);
    step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"exit p", "exit c", "gone p", "gone c"}));
    // The vector is local to this test, so the static pointer must be cleared before it goes.
    Tracked::log = nullptr;
}

TEST_F(NodeTree, TransformsPlaceByAnchorAndConvertBothWays) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize({20, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    parent->addChild(child);
    scene_->addChild(parent);
    // The child's centre sits at (10, 10) in the parent, (120, 70) in the world.
    const Vec2 centre = child->convertToWorldSpace({10, 5});
    EXPECT_NEAR(centre.x, 120, 1e-4);
    EXPECT_NEAR(centre.y, 70, 1e-4);
    const Vec2 local = child->convertToNodeSpace({120, 70});
    EXPECT_NEAR(local.x, 10, 1e-4);
    EXPECT_NEAR(local.y, 5, 1e-4);
    // The box is in the parent's points, so the parent's scale does not appear: 10 - 0.5 * 20 = 0
    // and 10 - 0.5 * 10 = 5.
    EXPECT_EQ(child->boundingBox(), eng::Rect(0, 5, 20, 10));
}

TEST_F(NodeTree, IgnoredAnchorPlacesTheOriginButTurnsAboutTheAnchor) {
    Node* n = Node::create();
    n->setContentSize({100, 100});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setIgnoreAnchorPointForPosition(true);
    n->setPosition(10, 20);
    EXPECT_EQ(n->boundingBox(), eng::Rect(10, 20, 100, 100));
    n->setRotation(180);
    // The anchor lies at (10 + 50, 20 + 50) = (60, 70) in the parent. Half a turn carries the
    // corner from (10, 20) to the opposite side, (110, 120).
    const Vec2 corner = n->nodeToParentTransform().apply(Vec2{0, 0});
    EXPECT_NEAR(corner.x, 110, 1e-3);
    EXPECT_NEAR(corner.y, 120, 1e-3);
}

TEST_F(NodeTree, CascadingOpacityMultipliesDownTheTree) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->displayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // 128 * 128 / 255 is about 64.3, kept as 64. Before cascading was switched on, the parent's
    // opacity left the child alone.
    EXPECT_EQ(child->displayedOpacity(), 64);
}

TEST_F(NodeTree, ClassNameIsTheBareDemangledName) {
    EXPECT_EQ(Node::create()->className(), "Node");
    EXPECT_EQ(Tracked::make("x")->className(), "Tracked");
}

} // namespace
