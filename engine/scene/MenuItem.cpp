#include "engine/scene/MenuItem.h"

#include "engine/base/RefPtr.h"

#include <algorithm>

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

Rect MenuItem::worldTouchBox() const {
    const Size size = contentSize();
    const Rect box = nodeToWorldTransform().apply(Rect{0, 0, size.width, size.height});
    // An item drawn at no size (a pop-up scaling in from 0) is nothing a thumb can aim at yet.
    if (box.size.width <= 0 || box.size.height <= 0)
        return box;
    const float width = std::max(box.size.width, minTouchSize_.width);
    const float height = std::max(box.size.height, minTouchSize_.height);
    return {box.midX() - width / 2, box.midY() - height / 2, width, height};
}

bool MenuItem::containsWorldPoint(Vec2 world) const {
    if (minTouchSize_.width > 0 || minTouchSize_.height > 0)
        return worldTouchBox().contains(world);
    // Tested in the item's own space, so a turned item takes touches on its picture only.
    const Vec2 local = convertToNodeSpace(world);
    const Size size = contentSize();
    return Rect{0, 0, size.width, size.height}.contains(local);
}

} // namespace eng
