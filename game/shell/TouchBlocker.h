// The touch blocker: a see-through menu item without an action that covers the whole screen.
// Added as a screen's first child, it lies under the screen's own buttons and takes every touch
// they miss, so nothing beneath the screen is touched.
#pragma once

namespace eng {
class Menu;
class Node;
} // namespace eng

// Adds the blocker to `screen`. Call it before the screen adds anything else, so that the
// blocker is the first child and lies under the screen's buttons. Pop-ups that are moved
// around use a scale of 2000.
eng::Menu* addTouchBlocker(eng::Node* screen, float scale = 1000.0f);
