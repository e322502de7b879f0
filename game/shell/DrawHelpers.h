// Text and number labels the way every screen makes them: texts in the system font "Arial",
// numbers in the game's bitmap fonts.
#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace eng {
class Layer;
class LabelBMFont;
class LabelTTF;
class Node;
} // namespace eng

// A left-aligned "Arial" label of the text, wrapped to `width` (as tall as it needs), centred on
// `position` and added to `parent` at z 1.
eng::LabelTTF* drawString(eng::Layer* parent, const std::string& text, eng::Vec2 position, int fontSize,
                          int width);
eng::LabelTTF* drawString(eng::Node* parent, const std::string& text, eng::Vec2 position, int fontSize,
                          int width);

// `value` in "arial-unicode-26.fnt", its top-left corner at `position`, scaled, added to `layer`
// at z 0 with `tag`.
eng::LabelBMFont* addNumberLabel(eng::Layer* layer, int value, float scale, eng::Vec2 position, int tag);
// As addNumberLabel, in "futura-48.fnt" and at z 10.
eng::LabelBMFont* addBigNumberLabel(eng::Layer* layer, int value, float scale, eng::Vec2 position, int tag);
// A clock's seconds as minutes and seconds: 593 reads "9:53", 7 "0:07"; below 0 reads "0:00".
std::string minutesAndSeconds(int seconds);
// Shows `seconds` as minutes and seconds on the number label with `tag` on `layer`, if any.
void showClock(eng::Layer* layer, int seconds, int tag);

// Shows `value` on the number label with `tag` that addNumberLabel or addBigNumberLabel put on `layer`; does
// nothing when the layer has no such label.
void showNumber(eng::Layer* layer, int value, int tag);
