// What a player sees of the screen on show, as boxes in design points: every visible label and
// every button that takes touches, and the small signs read with the labels (coins, stars),
// above the last thing that covers the whole screen (a pop-up's
// touch shield or dimmer, a full-screen picture). The faults are the places where the art does
// not fit the layout: a label over another label, over a sign or over a button it is not part
// of, a button that lies partly off the 800 x 480 screen, a button whose box that takes touches
// is smaller than a thumb or reaches into another button's, and a text too small to read.
#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace eng {
class Node;
}

namespace layout {

struct Box {
    // Words: a picture with words painted in (a caption, a plate's title); only their size counts.
    enum Kind { Label, Button, Sign, Words };
    Kind kind = Label;
    eng::Rect rect;       // on the screen, design points
    eng::Rect touch;      // a button's box that takes touches, on the screen
    float textHeight = 0; // a label's font size, or a picture's smallest words, on the screen
    const eng::Node* node = nullptr;
    std::string name; // how a layout table names it: "label "1000" at (680, 335)"
};

// The labels and buttons the player sees in the running scene, in draw order.
std::vector<Box> visibleBoxes(eng::Node* root);

// Thumbs and eyes: a button takes touches over at least this square, a text is at least this tall.
inline constexpr float kThumbPoints = 44;
inline constexpr float kSmallestText = 12;

struct Fault {
    enum Kind { Overlap, OffScreen, SmallButton, TouchBoxesMeet, SmallText };
    Kind kind = Overlap;
    std::string first, second; // the second is empty for a fault of one box
    eng::Rect firstRect, secondRect;
    // What is wrong, in the layout's own numbers; with the boxes as well.
    std::string text() const;
    std::string detail() const;
};

// Every overlap of a label with another label or with a button it does not belong to, every
// button partly off the screen, every button too small for a thumb or whose box that takes
// touches crosses another's, and every text under the smallest size.
std::vector<Fault> layoutFaults(const std::vector<Box>& boxes);

} // namespace layout
