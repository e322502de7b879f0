/*
 * Follows one touch at a time from its start on an item until it ends, is cancelled or the menu
 * exits. The tracking flag, touch id, retained item and inside flag form one state that touchBegan
 * sets together. Each way out clears the flag and takes the item before calling it, so code run by
 * the item finds the menu idle. The free functions at the end use the same hit test without
 * claiming a touch.
 */
#include "engine/scene/Menu.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Stage.h"

namespace eng {

Menu* Menu::create() {
    return createWithItems({});
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createWithItems(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    return adoptCreated(new Menu, [&](Menu* menu) {
        if (!menu->init())
            return false;
        for (MenuItem* item : items)
            menu->addChild(item);
        return true;
    });
}

bool Menu::init() {
    if (!Layer::init())
        return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kMenuTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool Menu::takesTouches() const {
    if (!isRunning() || !enabled_)
        return false;
    // A hidden node hides its whole subtree but leaves the flags below it unchanged, so the walk
    // goes up to the root.
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible())
            return false;
    return true;
}

bool Menu::isStillTouchable(const MenuItem* item, Vec2 world) const {
    // The parent test rules out an item that was removed or moved to another menu while its touch
    // was in progress.
    return item && item->parent() == this && item->isVisible() && item->isEnabled() &&
           item->containsWorldPoint(world);
}

MenuItem* Menu::itemAt(Vec2 world) const {
    const auto& kids = children();
    // Children are in draw order, so the backward walk meets the topmost first. Children that are
    // not menu items cast to null and are passed over.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (isStillTouchable(item, world))
            return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch& touch) {
    if (tracking_ || !takesTouches())
        return false;
    MenuItem* item = itemAt(touch.location);
    if (!item)
        return false;
    item_ = item;
    tracking_ = true;
    inside_ = true;
    touchId_ = touch.id;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch& touch) {
    if (!tracking_ || touch.id != touchId_)
        return;
    const bool inside = isStillTouchable(item_.get(), touch.location);
    // The item is told when the touch crosses its edge, not on each move. An item hidden or
    // disabled during the touch counts as left.
    if (inside == inside_)
        return;
    inside_ = inside;
    if (inside)
        item_->selected();
    else
        item_->unselected();
}

void Menu::touchEnded(Touch& touch) {
    if (!tracking_ || touch.id != touchId_)
        return;
    // The callback may remove this menu, so it is held until the method returns.
    RefPtr<Menu> keepMenu(this);
    RefPtr<MenuItem> item = std::move(item_);
    tracking_ = false;
    // Decided before unselected(), which may run an override that changes the item.
    const bool activate = isStillTouchable(item.get(), touch.location);
    item->unselected();
    if (activate)
        item->activate();
}

void Menu::touchCancelled(Touch& touch) {
    if (!tracking_ || touch.id != touchId_)
        return;
    RefPtr<MenuItem> item = std::move(item_);
    tracking_ = false;
    item->unselected();
}

void Menu::onExit() {
    if (tracking_) {
        tracking_ = false;
        RefPtr<MenuItem> item = std::move(item_);
        item->unselected();
    }
    Layer::onExit();
}

std::vector<Menu*> menusTakingTouches() {
    std::vector<Menu*> menus;
    for (TargetedTouchReceiver* r : Stage::instance().touchDispatcher().targetedReceivers())
        if (auto* menu = dynamic_cast<Menu*>(r); menu && menu->takesTouches())
            menus.push_back(menu);
    return menus;
}

MenuItem* menuItemTakingTouchAt(Vec2 world) {
    for (Menu* menu : menusTakingTouches())
        if (MenuItem* item = menu->itemAt(world))
            return item;
    return nullptr;
}

} // namespace eng
