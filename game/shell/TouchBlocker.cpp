/*
 * Scales one menu item up from its lower left corner to cover the screen and hides it by opacity
 * alone, so it remains a live item. Null means that nothing was added.
 */
#include "game/shell/TouchBlocker.h"

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"

eng::Menu* addTouchBlocker(eng::Node* screen, float scale) {
    eng::MenuItemImage* cover = eng::MenuItemImage::create("huxi_h.png", "huxi_h.png");
    if (!cover)
        return nullptr;
    cover->setAnchorPoint({0, 0});
    cover->setPosition({0, 0});
    cover->setScale(scale);
    cover->setOpacity(0);
    eng::Menu* menu = eng::Menu::create({cover});
    if (!menu)
        return nullptr;
    screen->addChild(menu);
    return menu;
}
