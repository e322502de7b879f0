// Something a menu can activate: a node with a callback, selected while a touch that began on
// it is inside it, enabled or not. Placed by its centre unless an anchor is given. The callback
// gets the item as the sender; the item is kept alive while its callback runs, so a callback may
// remove the item, its menu or the whole screen.
#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace eng {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    static MenuItem* create(Callback callback = {});
    bool initWithCallback(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool hasCallback() const { return static_cast<bool>(callback_); }

    // Calls the callback when enabled (an item without one does nothing, but still takes touches).
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The item's box in its parent's coordinates.
    Rect rect() const { return boundingBox(); }
    // The box that takes touches is at least this large on the screen (world points), grown
    // evenly about the item's centre where the picture is smaller; the picture keeps its size.
    // Zero, the default, leaves the box the item's own; so does an item drawn at no size.
    void setMinTouchSize(Size size) { minTouchSize_ = size; }
    Size minTouchSize() const { return minTouchSize_; }
    // The upright box that takes touches, in world coordinates.
    Rect worldTouchBox() const;
    // Whether a point in world coordinates lies in the box that takes touches.
    bool containsWorldPoint(Vec2 world) const;

protected:
    MenuItem() = default;

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
    Size minTouchSize_{0, 0};
};

} // namespace eng
