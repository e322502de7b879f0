// A layer of menu items that takes touches before every ordinary layer and control (a targeted
// receiver at priority -128) and swallows the touches it claims. It claims a touch that begins in
// the box that takes touches of a visible, enabled item (MenuItem::worldTouchBox; the topmost
// where items overlap), shows that item selected while the touch is inside it, and activates it
// when the touch ends inside it; a touch that begins elsewhere goes on to the receivers after the
// menu. A menu takes no touch while it or any ancestor is hidden, or while it is disabled. Items
// with opacity 0 or without a callback still take touches (a touch shield is one). A new menu
// sits at (0, 0), placed by its origin.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

#include <initializer_list>
#include <vector>

namespace eng {

inline constexpr int kMenuTouchPriority = -128;

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item a touch is on now (selected), if any.
    MenuItem* trackedItem() const { return tracking_ ? item_.get() : nullptr; }
    // Whether the menu takes touches now: running, enabled, and neither it nor an ancestor hidden.
    bool takesTouches() const;
    // The item a touch beginning at `world` would take (the topmost there), if any.
    MenuItem* itemAt(Vec2 world) const;

    bool touchBegan(Touch& touch) override;
    void touchMoved(Touch& touch) override;
    void touchEnded(Touch& touch) override;
    void touchCancelled(Touch& touch) override;
    // A touch in progress is dropped when the menu leaves the scene.
    void onExit() override;

protected:
    Menu() = default;

private:
    bool isStillTouchable(const MenuItem* item, Vec2 world) const;

    bool enabled_ = true;
    bool tracking_ = false;
    bool inside_ = false;
    int touchId_ = 0;
    RefPtr<MenuItem> item_;
};

// The menus taking touches now, in the order touches reach them.
std::vector<Menu*> menusTakingTouches();
// The item a touch beginning at `world` would go to, if a menu takes it.
MenuItem* menuItemTakingTouchAt(Vec2 world);

} // namespace eng
