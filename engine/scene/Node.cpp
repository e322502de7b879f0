/*
 * Keeps the tree of retained children and passes entering, leaving, clean-up and drawing down
 * through it. Adding or reordering marks the child list dirty, and it is sorted when next read
 * through children(), so drawing and lookups see z-order. Schedules and actions live in the
 * stage's scheduler and action manager, keyed by the node; they are handed over paused while the
 * node is not running, resumed by onEnter and paused by onExit. Hooks may change the tree, so
 * walks that call them use retained snapshots.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace eng {

// One counter for all nodes: a larger number means added or reordered later, which settles the
// order between equal z values.
static uint64_t g_nextArrival = 0;

std::string demangledClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer frees it with std::free. If
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string result = status == 0 && name ? name.get() : type.name();
    // Dumps show the class as the game names it, without the namespace.
    if (auto colon = result.rfind("::"); colon != std::string::npos)
        result = result.substr(colon + 2);
    return result;
}

Node* Node::create() {
    return adoptCreated(new Node, [](Node* n) { return n->init(); });
}

Node::Node() = default;

Node::~Node() {
    Stage& stage = Stage::instance();
    // Both managers are told to forget this node first, so that neither goes on calling a
    // destroyed target.
    stage.scheduler().unscheduleAll(this);
    stage.actionManager().removeAllActions(this);
    for (Node* child : children_) {
        // A child retained elsewhere outlives this node and must not keep a pointer to it.
        child->parent_ = nullptr;
        child->release();
    }
}

std::string Node::className() const {
    return demangledClassName(typeid(*this));
}

// --- Tree -----------------------------------------------------------------------------------

void Node::addChild(Node* child, int zOrder, int tag) {
    // A child that already has a parent is refused silently; it has to be removed there before it
    // can be added here.
    if (!child || child->parent_ || child == this)
        return;
    child->retain();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->arrival_ = g_nextArrival++;
    children_.push_back(child);
    childrenDirty_ = true;
    // Entering comes last because onEnter may run game code, which should find the child linked,
    // tagged and in the list.
    if (running_)
        child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end())
        return;
    // Keep the child alive until it has left: its onExit may run game code.
    RefPtr<Node> keep(child);
    // The child leaves the list before its hooks run, so a nested removal of it from onExit finds
    // nothing and returns. Its parent pointer stays set until after clean-up, so the hooks can
    // still reach the parent and cannot add the child elsewhere.
    children_.erase(it);
    if (child->running_)
        child->onExit();
    if (cleanup)
        child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The last child is read afresh on each pass, since an onExit may itself remove or add
    // siblings.
    while (!children_.empty())
        removeChild(children_.back(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this)
        return;
    child->zOrder_ = zOrder;
    // A new arrival number puts the child above siblings of the same z, even if its z has not
    // changed. With A at 5 and B at 6, both z 0, reordering A to 0 gives it 7, and it now draws
    // over B.
    child->arrival_ = g_nextArrival++;
    childrenDirty_ = true;
}

Node* Node::getChildByTag(int tag) const {
    // Untagged nodes carry kNoTag, so a search for it would return an arbitrary one. Where tags
    // repeat, the first child in draw order wins.
    if (tag == kNoTag)
        return nullptr;
    for (Node* child : children())
        if (child->tag_ == tag)
            return child;
    return nullptr;
}

void Node::sortChildrenIfNeeded() const {
    // A run of additions costs one sort at the next read. Removal keeps the order and needs no
    // mark.
    if (!childrenDirty_)
        return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

const std::vector<Node*>& Node::children() const {
    sortChildrenIfNeeded();
    return children_;
}

// --- Placement --------------------------------------------------------------------------------

void Node::setPosition(Vec2 position) {
    position_ = position;
}
void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorForPosition_ = ignore;
}
void Node::setContentSize(Size size) {
    contentSize_ = size;
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
}
void Node::setScaleXY(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}

uint8_t Node::displayedOpacity() const {
    unsigned value = opacity_;
    // The walk stops at the first ancestor that does not cascade, even if one above it does. Each
    // step rounds down: opacity 200 under a cascading parent at 128 gives 200 * 128 / 255 = 100.
    for (const Node* p = parent_; p; p = p->parent_)
        if (p->cascadeOpacity_)
            value = value * p->opacity_ / 255;
        else
            break;
    return static_cast<uint8_t>(value);
}

AffineTransform Node::nodeToParentTransform() const {
    // The product applies from right to left: the anchor moves to the origin, then scaling,
    // rotation and the move to the pivot. For size 100x40, anchor (0.5, 0.5) and position (200,
    // 100), the anchor is (50, 20), so the unscaled, unturned node has its origin at (150, 80).
    // When the anchor is ignored, the pivot becomes (250, 120) and the origin lands on (200, 100).
    const Vec2 anchor = anchorPointInPoints();
    const Vec2 pivotAt = ignoreAnchorForPosition_ ? position_ + anchor : position_;
    AffineTransform t = AffineTransform::translation(pivotAt.x, pivotAt.y);
    if (rotation_ != 0)
        t = t * AffineTransform::rotation(rotation_);
    if (scaleX_ != 1 || scaleY_ != 1)
        t = t * AffineTransform::scaling(scaleX_, scaleY_);
    if (anchor.x != 0 || anchor.y != 0)
        t = t * AffineTransform::translation(-anchor.x, -anchor.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor multiplies on the left, so its transform applies after those below it.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

// --- Life ---------------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are walked, so a child added by a hook enters at once through
    // addChild. The running test below then keeps it from entering twice, and the parent test
    // skips one removed meanwhile.
    running_ = true;
    // Children may be added or removed by their own onEnter: walk a retained snapshot.
    std::vector<RefPtr<Node>> snapshot(children().begin(), children().end());
    for (auto& child : snapshot)
        if (child->parent_ == this && !child->running_)
            child->onEnter();
    resumeSchedulerAndActions();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children leave, so a child added by an onExit is not entered into a node
    // that is leaving.
    running_ = false;
    std::vector<RefPtr<Node>> snapshot(children().begin(), children().end());
    for (auto& child : snapshot)
        if (child->running_)
            child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    // Order does not matter here, so the list is copied without sorting.
    std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (auto& child : snapshot)
        child->cleanup();
}

// --- Scheduling ------------------------------------------------------------------------------------

void Node::scheduleUpdate() {
    // A node that is not running registers as paused, and onEnter resumes it.
    Stage::instance().scheduler().scheduleUpdate(this, !running_);
}
void Node::unscheduleUpdate() {
    Stage::instance().scheduler().unscheduleUpdate(this);
}

void Node::schedule(const std::string& key, std::function<void(float)> callback, float interval,
                    unsigned repeat, float delay) {
    Stage::instance().scheduler().schedule(this, key, std::move(callback), interval, repeat, delay,
                                           !running_);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay) {
    // Zero repeats means no call after the first.
    schedule(key, std::move(callback), 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    Stage::instance().scheduler().unschedule(this, key);
}
bool Node::isScheduled(const std::string& key) const {
    return Stage::instance().scheduler().isScheduled(this, key);
}
void Node::unscheduleAllCallbacks() {
    Stage::instance().scheduler().unscheduleAllCallbacks(this);
}

void Node::pauseSchedulerAndActions() {
    Stage::instance().scheduler().pauseTarget(this);
    Stage::instance().actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Stage::instance().scheduler().resumeTarget(this);
    Stage::instance().actionManager().resumeTarget(this);
}

// --- Actions ------------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    // An action given to a node outside the running scene waits, paused, until the node enters.
    Stage::instance().actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    Stage::instance().actionManager().removeAllActions(this);
}
void Node::stopAction(Action* action) {
    Stage::instance().actionManager().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    Stage::instance().actionManager().removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return Stage::instance().actionManager().actionByTag(tag, this);
}
size_t Node::numberOfRunningActions() const {
    return Stage::instance().actionManager().actionCount(this);
}

// --- Drawing -----------------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Returning here skips the children too, so a hidden node hides its subtree.
    if (!visible_)
        return;
    const AffineTransform toWorld = parentToWorld * nodeToParentTransform();
    const auto& kids = children();
    size_t i = 0;
    // The list is sorted by z, so the negative ones lead and one index serves both loops: with z
    // values -1, 0 and 3, the first child draws, then this node, then the other two. This walks
    // the live list, not a snapshot, so drawing must not add, remove or reorder children.
    for (; i < kids.size() && kids[i]->zOrder_ < 0; ++i)
        kids[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < kids.size(); ++i)
        kids[i]->visit(renderer, toWorld);
}

} // namespace eng
