// Menu items shown by pictures: a normal image, one shown while selected (the normal one when
// none is given) and one shown while disabled (likewise). The images are the item's children,
// placed by their origin at the item's origin; the item is as large as its normal image.
// Opacity and colour go to every image. MenuItemImage makes the images from picture files or
// atlas frames.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/MenuItem.h"

#include <string_view>

namespace eng {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = {});
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return selected_; }
    Node* disabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(uint8_t opacity) override;
    void setColor(Color3B color) override;

protected:
    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateShownImage();

    Node* normal_ = nullptr; // children of the item
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(std::string_view normalFile, std::string_view selectedFile,
                                 Callback callback = {});
    static MenuItemImage* create(std::string_view normalFile, std::string_view selectedFile,
                                 std::string_view disabledFile, Callback callback);
    // The images as frames of the shared sprite-frame cache.
    static MenuItemImage* createWithFrameNames(std::string_view normalFrame, std::string_view selectedFrame,
                                               Callback callback = {});

protected:
    MenuItemImage() = default;
};

} // namespace eng
