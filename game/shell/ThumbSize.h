// Buttons a thumb can hit: whatever the size of its picture, a button takes touches (and the
// gamepad's focus frames it) over at least 44 x 44 design points, some 7.5 mm on a 5.5-inch
// phone. The picture keeps its size; the screens leave room between buttons for the boxes.
#pragma once

#include "engine/scene/MenuItem.h"

inline constexpr float kThumbPoints = 44;

template <class Item> Item* thumbSized(Item* item) {
    if (item)
        item->setMinTouchSize({kThumbPoints, kThumbPoints});
    return item;
}
