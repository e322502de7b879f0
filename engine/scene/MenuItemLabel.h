// A menu item shown by a label (or any node): the label is its only child and sets its size;
// while disabled the label shows grey.
#pragma once

#include "engine/scene/MenuItem.h"

namespace eng {

class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, Callback callback = {});

    Node* label() const { return label_; }
    void setLabel(Node* label);
    void setDisabledColor(Color3B color) { disabledColor_ = color; }

    void setEnabled(bool enabled) override;
    void setOpacity(uint8_t opacity) override;
    void setColor(Color3B color) override;

protected:
    MenuItemLabel() = default;

private:
    Node* label_ = nullptr; // a child
    Color3B disabledColor_{126, 126, 126};
};

} // namespace eng
