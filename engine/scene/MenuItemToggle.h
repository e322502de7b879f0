// A menu item that switches among its items (two for an on/off button): activating it shows the
// next item and then calls the callback, so the callback sees the new state. The state can be
// set without a callback. Only the shown item is a child; the toggle is as large as it.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/MenuItem.h"

#include <vector>

namespace eng {

class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(const std::vector<MenuItem*>& items, Callback callback = {});

    size_t selectedIndex() const { return index_; }
    void setSelectedIndex(size_t index);
    MenuItem* selectedItem() const { return items_.empty() ? nullptr : items_[index_].get(); }
    const std::vector<RefPtr<MenuItem>>& subItems() const { return items_; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(uint8_t opacity) override;
    void setColor(Color3B color) override;

protected:
    MenuItemToggle() = default;

private:
    std::vector<RefPtr<MenuItem>> items_;
    size_t index_ = 0;
};

} // namespace eng
