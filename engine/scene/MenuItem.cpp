/*
 * Runs an item's callback when it is activated, and tests touches in the item's own space, where
 * the box stays upright even if the item is rotated or scaled.
 */
#include "engine/scene/MenuItem.h"

#include "engine/base/RefPtr.h"

namespace eng {

MenuItem* MenuItem::create(Callback callback) {
    return adoptCreated(new MenuItem,
                        [&](MenuItem* item) { return item->initWithCallback(std::move(callback)); });
}

bool MenuItem::initWithCallback(Callback callback) {
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_)
        return;
    // Holds a reference until the return, since the callback may release the others.
    RefPtr<MenuItem> keep(this);
    // A copy: the callback may replace itself.
    Callback callback = callback_;
    callback(this);
}

bool MenuItem::containsWorldPoint(Vec2 world) const {
    const Vec2 local = convertToNodeSpace(world);
    const Size size = contentSize();
    return Rect{0, 0, size.width, size.height}.contains(local);
}

} // namespace eng
