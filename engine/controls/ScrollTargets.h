// Lists a finger drags to bring more of them onto the screen. A layer that scrolls its own
// contents (the engine has no list node) says here how a step of it goes, so that the gamepad's
// focus (MenuFocus.h) and the mouse wheel can scroll it the way a drag would, without a touch.
#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

// The way the player looks: Down brings in what lies below the screen, so the contents move up.
enum class ScrollWay { Up, Down, Left, Right };

struct ScrollTarget {
    // The list's frame on the screen: the wheel scrolls the list over its box, the focus from
    // the buttons inside it. The list scrolls only while this node is on show.
    Node* view = nullptr;
    // Scrolls by about a row that way, to where a drag could leave the list at rest; false (and
    // nothing moved) when the list is at its limit there.
    std::function<bool(ScrollWay)> scroll;
};

using ScrollFinder = std::function<std::vector<ScrollTarget>()>;

// Replaces the finder called `name`; an empty finder removes it.
void setScrollFinder(const std::string& name, ScrollFinder finder);
// The lists on show now.
std::vector<ScrollTarget> scrollTargetsOnShow();

// Scrolls the list that holds `node` (the focused button) that way; false when no list on show
// holds it or the list is at its limit.
bool scrollListHolding(const Node* node, ScrollWay way);
// Scrolls the list under the pointer at `at` (design points) that way, where a touch there
// would reach the list rather than a button or a pop-up outside it; false otherwise.
bool scrollListAt(Vec2 at, ScrollWay way);

} // namespace eng
