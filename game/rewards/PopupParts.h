// The pieces the reward pop-ups are built from: the dark backdrop that keeps the screen beneath
// from being touched, and the panel that slides in from the left.
#pragma once

#include <string_view>

namespace eng {
class Layer;
class Sprite;
} // namespace eng

// A touch shield (the touch blocker at scale 2000) as the first child, then a black layer at
// alpha 160 over whatever lies beneath.
void addPopupBackdrop(eng::Layer* popup);

// The atlas frame `frameName` placed by its centre at (-300, 240), sliding to (250, 240) in
// 0.8 s; everything on the panel is its child.
eng::Sprite* addSlidingPanel(eng::Layer* popup, std::string_view frameName);
