/*
 * Cycles through a fixed list of items, with the current one attached as the only child.
 * Activation advances the index, swaps the child through setSelectedIndex and then runs the base
 * class's callback. The list holds references to its items, so those not shown outlive their
 * removal from the tree.
 */
#include "engine/scene/MenuItemToggle.h"

namespace eng {

MenuItemToggle* MenuItemToggle::create(const std::vector<MenuItem*>& items, Callback callback) {
    return adoptCreated(new MenuItemToggle, [&](MenuItemToggle* toggle) {
        if (!toggle->initWithCallback(std::move(callback)))
            return false;
        for (MenuItem* item : items)
            if (item)
                toggle->items_.emplace_back(item);
        if (toggle->items_.empty())
            return false;
        // Index 0 is already current, but the item is not yet a child, so this call attaches it.
        toggle->setSelectedIndex(0);
        return true;
    });
}

void MenuItemToggle::setSelectedIndex(size_t index) {
    if (index >= items_.size())
        return;
    MenuItem* shown = items_[index_].get();
    if (index == index_ && shown->parent() == this)
        return;
    // Without cleanup, the item keeps its actions and scheduled callbacks for when it is shown
    // again.
    if (shown->parent() == this)
        removeChild(shown, false);
    index_ = index;
    MenuItem* item = items_[index_].get();
    // The shown item covers the toggle's box exactly.
    item->setPosition(item->anchorPointInPoints());
    addChild(item);
    setContentSize(item->contentSize());
}

void MenuItemToggle::activate() {
    if (!isEnabled())
        return;
    // Wraps at the end: with two items, index 1 goes to (1 + 1) % 2 = 0.
    setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    items_[index_]->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    items_[index_]->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (auto& item : items_)
        item->setEnabled(enabled);
}

void MenuItemToggle::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (auto& item : items_)
        item->setOpacity(opacity);
}

void MenuItemToggle::setColor(Color3B color) {
    MenuItem::setColor(color);
    for (auto& item : items_)
        item->setColor(color);
}

} // namespace eng
