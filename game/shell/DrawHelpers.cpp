/*
 * Makes text and number labels, adds them to their parent and later rewrites the number ones in
 * place. Both number creators pass through one helper and differ only in font and z. The tag given
 * there is the link to showClock and showNumber, which find the label by it and change only its
 * string, so position, scale and font stay as created. A creator whose label cannot be made
 * returns null and adds nothing.
 */
#include "game/shell/DrawHelpers.h"

#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "game/shell/TextConvert.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string printed(int value) {
    // The longest int, -2147483648, takes 11 characters and the terminator, so nothing is cut off.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

eng::LabelBMFont* numberLabel(eng::Layer* layer, const char* font, int z, int value, float scale,
                              eng::Vec2 position, int tag) {
    eng::LabelBMFont* label = eng::LabelBMFont::create(printed(value), font);
    if (!label)
        return nullptr;
    // With the left edge anchored, a number that gains digits grows to the right, from 99 to 100
    // for instance, and its start stays put.
    label->setAnchorPoint({0, 1});
    label->setPosition(position);
    label->setScale(scale);
    layer->addChild(label, z, tag);
    return label;
}

} // namespace

eng::LabelTTF* drawString(eng::Node* parent, const std::string& text, eng::Vec2 position, int fontSize,
                          int width) {
    eng::LabelTTF* label = eng::LabelTTF::create(asLabelText(text), "Arial", static_cast<float>(fontSize),
                                                 {static_cast<float>(width), 0}, eng::TextAlignment::Left);
    if (!label)
        return nullptr;
    label->setPosition(position);
    parent->addChild(label, 1);
    return label;
}

eng::LabelTTF* drawString(eng::Layer* parent, const std::string& text, eng::Vec2 position, int fontSize,
                          int width) {
    // The cast selects the Node overload; without it this overload would call itself without end.
    return drawString(static_cast<eng::Node*>(parent), text, position, fontSize, width);
}

eng::LabelBMFont* addNumberLabel(eng::Layer* layer, int value, float scale, eng::Vec2 position, int tag) {
    return numberLabel(layer, "arial-unicode-26.fnt", 0, value, scale, position, tag);
}

eng::LabelBMFont* addBigNumberLabel(eng::Layer* layer, int value, float scale, eng::Vec2 position, int tag) {
    return numberLabel(layer, "futura-48.fnt", 10, value, scale, position, tag);
}

std::string minutesAndSeconds(int seconds) {
    // Without the clamp, -7 would print as "0:-7", since both the quotient and the remainder keep
    // the sign.
    const int s = std::max(seconds, 0);
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}

void showClock(eng::Layer* layer, int seconds, int tag) {
    // The cast gives null both for an unused tag and for a tag held by another kind of node, and
    // either way nothing is changed.
    if (auto* label = dynamic_cast<eng::LabelBMFont*>(layer->getChildByTag(tag)))
        label->setString(minutesAndSeconds(seconds));
}

void showNumber(eng::Layer* layer, int value, int tag) {
    if (auto* label = dynamic_cast<eng::LabelBMFont*>(layer->getChildByTag(tag)))
        label->setString(printed(value));
}
