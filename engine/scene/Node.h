// The scene-graph node: a place in the tree with a transform, z-order, tag, visibility,
// opacity and colour, its own schedules and actions, and hooks for entering and leaving
// the running scene and for drawing. Plain nodes are placed by their origin (anchor (0, 0)).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace eng {

class Action;
class Renderer;

inline constexpr int kNoTag = -1;
inline constexpr unsigned kRepeatForever = 0xFFFFFFFEu;

class Node : public Ref {
public:
    static Node* create();
    virtual bool init() { return true; }

    // --- Tree ---------------------------------------------------------------------------
    // Children draw in z-order; children with the same z keep the order they were added in.
    virtual void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag() : kNoTag); }
    void addChild(Node* child) { addChild(child, child ? child->zOrder() : 0); }
    // With clean-up the child's actions and schedules (and its subtree's) are stopped for good.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    // In draw order.
    const std::vector<Node*>& children() const;
    size_t childCount() const { return children_.size(); }
    Node* parent() const { return parent_; }

    // --- Placement ------------------------------------------------------------------------
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 position() const { return position_; }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }
    // Fractions of the content size: (0, 0) bottom-left, (0.5, 0.5) centre.
    void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPoint() const { return anchor_; }
    Vec2 anchorPointInPoints() const {
        return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    }
    // When set, the position places the node's origin while scale and rotation still turn
    // about the anchor (how layers and scenes are placed).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool ignoresAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
    virtual void setContentSize(Size size);
    Size contentSize() const { return contentSize_; }
    void setScale(float scale) { setScaleXY(scale, scale); }
    void setScaleX(float sx) { setScaleXY(sx, scaleY_); }
    void setScaleY(float sy) { setScaleXY(scaleX_, sy); }
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Degrees, clockwise on screen.
    void setRotation(float degrees);
    float rotation() const { return rotation_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    int zOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    // --- Opacity and colour -----------------------------------------------------------------
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t opacity() const { return opacity_; }
    virtual void setColor(Color3B color) { color_ = color; }
    Color3B color() const { return color_; }
    // When enabled, children draw with this node's opacity multiplied into theirs.
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // The opacity the node draws with, after its ancestors' cascading opacity.
    uint8_t displayedOpacity() const;

    // --- Space conversion ------------------------------------------------------------------
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }
    Vec2 convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }
    // The content rectangle in the parent's coordinates.
    Rect boundingBox() const;

    // --- Life in the running scene -----------------------------------------------------------
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops this subtree's actions and schedules for good.
    virtual void cleanup();

    // --- Scheduling ---------------------------------------------------------------------------
    // Calls update(dt) every frame while the node is running and not paused.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    // Calls `callback` every `interval` seconds (0: every frame), `repeat` more times after
    // the first call, the first call after `delay` (or after one interval when 0).
    // Scheduling a key again replaces it.
    void schedule(const std::string& key, std::function<void(float)> callback, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses or resumes this node's schedules, updates and actions together.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- Actions -----------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // --- Drawing -------------------------------------------------------------------------------
    // Draws children with negative z, then the node itself, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
        (void)renderer;
        (void)nodeToWorld;
    }

    // The C++ class name, for state dumps.
    virtual std::string className() const;

protected:
    Node();
    ~Node() override;

    void setScaleXY(float sx, float sy);
    void sortChildrenIfNeeded() const;

private:
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_; // each retained
    mutable bool childrenDirty_ = false;
    uint64_t arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    bool ignoreAnchorForPosition_ = false;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool running_ = false;
};

// The demangled class name of any object, for dumps.
std::string demangledClassName(const std::type_info& type);

} // namespace eng
