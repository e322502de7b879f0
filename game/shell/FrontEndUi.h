// The building blocks every front-end screen is made of: pictures from the front-end host's
// atlases and from picture files, buttons, money digits, and the swap of one screen for the next
// inside the front-end host.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/MenuItem.h"

#include <string>
#include <string_view>

namespace eng {
class LabelAtlas;
class MenuItemSprite;
class Node;
class Sprite;
} // namespace eng

class FrontEndScene;
struct SavedProgress;

// The front-end host `node` lies on (itself, if it is one), or null while it lies on none. A screen
// is added to its host before the director puts that host on show, so this is not the scene on show.
FrontEndScene* hostOf(eng::Node* node);

// "u_level_%d.png" with 3 gives "u_level_3.png".
std::string indexedName(const char* format, int value);

// A frame of the front end's atlases; a missing frame gives an empty sprite.
eng::Sprite* frontEndFrame(std::string_view frameName);
// A picture file of its own.
eng::Sprite* pictureFile(std::string_view fileName);

// Buttons whose normal and pressed pictures are atlas frames or picture files.
eng::MenuItemSprite* frameButton(std::string_view normal, std::string_view pressed,
                                 eng::MenuItem::Callback onPress);
eng::MenuItemSprite* fileButton(std::string_view normal, std::string_view pressed,
                                eng::MenuItem::Callback onPress);

// A balance-style digit label: "fps_images.png", 23 x 32 cells from '0', centred.
eng::LabelAtlas* moneyDigits(int value, float scale);

// A node placed with an anchor (null is passed through), for building tables of pictures.
// Prices and counts beside a coin or a star start at their position and read on to the
// right, so the sign stays clear of the digits however many there are.
inline constexpr eng::Vec2 kDigitsAfterSign{0, 0};

template <class T> T* placed(T* node, eng::Vec2 position, eng::Vec2 anchor = {0.5f, 0.5f}) {
    if (node) {
        node->setAnchorPoint(anchor);
        node->setPosition(position);
    }
    return node;
}

// The button sound every press starts with.
void playButtonSound(const SavedProgress& progress);

// Adds `screen` at z to the front-end host `from` lies on.
void showScreen(eng::Node* from, eng::Node* screen, int z);
// Adds `next` at z to the front-end host `current` lies on, then removes `current` from its parent
// with clean-up. Without a `next`, or with `current` on no host, nothing changes.
void replaceScreen(eng::Node* current, eng::Node* next, int z);
