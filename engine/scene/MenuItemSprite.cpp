/*
 * Shows one of up to three child images according to the item's enabled and selected state. The
 * image setters go through replaceImage, which swaps the child and then has updateShownImage
 * choose again; state changes reach the same choice after the base class has stored the new flag.
 * Hidden images stay attached, so a state change only switches visibility.
 */
#include "engine/scene/MenuItemSprite.h"

#include "engine/scene/Sprite.h"

namespace eng {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return adoptCreated(new MenuItemSprite, [&](MenuItemSprite* item) {
        return item->initWithImages(normal, selected, disabled, std::move(callback));
    });
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!initWithCallback(std::move(callback)))
        return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Takes the slot by reference, so one routine serves all three images. The new image becomes a
// child of the item, which therefore owns it; the slots are plain pointers. A null image just
// empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Setting the same image again must not remove it, as that could release its last reference.
    if (image == slot)
        return;
    if (slot)
        removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    updateShownImage();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // Only the normal image sets the size; a larger selected image does not widen the touch box.
    setContentSize(normal_ ? normal_->contentSize() : Size{});
}
void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

// Disabled wins over selected: an item that is both shows its disabled image, or the normal one if
// it has none.
void MenuItemSprite::updateShownImage() {
    Node* shown = normal_;
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selected_)
        shown = selected_;
    for (Node* image : {normal_, selected_, disabled_})
        if (image)
            image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateShownImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateShownImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateShownImage();
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    // Hidden images get the value too, so they look right once shown.
    for (Node* image : {normal_, selected_, disabled_})
        if (image)
            image->setOpacity(opacity);
}

void MenuItemSprite::setColor(Color3B color) {
    MenuItem::setColor(color);
    for (Node* image : {normal_, selected_, disabled_})
        if (image)
            image->setColor(color);
}

MenuItemImage* MenuItemImage::create(std::string_view normalFile, std::string_view selectedFile,
                                     Callback callback) {
    return create(normalFile, selectedFile, {}, std::move(callback));
}

MenuItemImage* MenuItemImage::create(std::string_view normalFile, std::string_view selectedFile,
                                     std::string_view disabledFile, Callback callback) {
    return adoptCreated(new MenuItemImage, [&](MenuItemImage* item) {
        // An empty name gives a null image, which leaves that slot to fall back on the normal one.
        return item->initWithImages(
            Sprite::create(normalFile), selectedFile.empty() ? nullptr : Sprite::create(selectedFile),
            disabledFile.empty() ? nullptr : Sprite::create(disabledFile), std::move(callback));
    });
}

MenuItemImage* MenuItemImage::createWithFrameNames(std::string_view normalFrame,
                                                   std::string_view selectedFrame, Callback callback) {
    return adoptCreated(new MenuItemImage, [&](MenuItemImage* item) {
        return item->initWithImages(Sprite::createWithSpriteFrameName(normalFrame),
                                    selectedFrame.empty() ? nullptr
                                                          : Sprite::createWithSpriteFrameName(selectedFrame),
                                    nullptr, std::move(callback));
    });
}

} // namespace eng
