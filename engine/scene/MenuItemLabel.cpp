/*
 * Keeps one label node as the item's child and passes the item's colour, opacity and enabled state
 * on to it.
 */
#include "engine/scene/MenuItemLabel.h"

namespace eng {

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    return adoptCreated(new MenuItemLabel, [&](MenuItemLabel* item) {
        if (!item->initWithCallback(std::move(callback)))
            return false;
        item->setLabel(label);
        return true;
    });
}

void MenuItemLabel::setLabel(Node* label) {
    if (label_)
        removeChild(label_, true);
    // The old label has to leave before the pointer to it is overwritten.
    label_ = label;
    if (label_) {
        label_->setAnchorPoint({0, 0});
        label_->setPosition(0, 0);
        addChild(label_);
    }
    setContentSize(label_ ? label_->contentSize() : Size{});
}

void MenuItemLabel::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    if (label_)
        label_->setColor(enabled ? color() : disabledColor_);
}

void MenuItemLabel::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    if (label_)
        label_->setOpacity(opacity);
}

void MenuItemLabel::setColor(Color3B color) {
    MenuItem::setColor(color);
    // While disabled, a new colour is only stored; setEnabled(true) later gives it to the label
    // through color().
    if (label_ && isEnabled())
        label_->setColor(color);
}

} // namespace eng
