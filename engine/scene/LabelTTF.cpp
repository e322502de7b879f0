/*
 * Turns a string into a picture and shows it as the sprite's texture. initWithText() and
 * setString() store their input and call render(), which opens the font, lays out and draws the
 * text, and records the text of each line. A missing font or an empty result leaves no texture and
 * no lines, with the box as the content size.
 */
#include "engine/scene/LabelTTF.h"

#include "engine/base/Utf8.h"
#include "engine/files/MissingAssets.h"
#include "engine/render/TrueTypeFont.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

std::string encodeUtf8(const std::u32string& text, size_t begin, size_t end) {
    std::string out;
    for (size_t i = begin; i < end; ++i)
        appendUtf8(out, text[i]);
    return out;
}

} // namespace

LabelTTF* LabelTTF::create(std::string_view text, std::string_view fontName, float fontSize) {
    return create(text, fontName, fontSize, {}, TextAlignment::Center);
}

LabelTTF* LabelTTF::create(std::string_view text, std::string_view fontName, float fontSize, Size box,
                           TextAlignment alignment, VerticalTextAlignment vertical) {
    return adoptCreated(new LabelTTF, [&](LabelTTF* label) {
        return label->initWithText(text, fontName, fontSize, box, alignment, vertical);
    });
}

bool LabelTTF::initWithText(std::string_view text, std::string_view fontName, float fontSize, Size box,
                            TextAlignment alignment, VerticalTextAlignment vertical) {
    if (!Sprite::init())
        return false;
    fontName_ = std::string(fontName);
    fontSize_ = fontSize;
    box_ = box;
    alignment_ = alignment;
    vertical_ = vertical;
    text_ = std::string(text);
    render();
    return true;
}

void LabelTTF::setString(std::string_view text) {
    // Equal text skips a full redraw and a new texture.
    if (text == text_)
        return;
    text_ = std::string(text);
    render();
}

void LabelTTF::render() {
    lines_.clear();
    // Sizes are rounded to whole pixels and kept at 1 or more, because open() refuses 0: 17.6
    // opens 18, and 0.3 opens 1.
    auto font = TrueTypeFont::open(fontName_, std::max(1, static_cast<int>(std::lround(fontSize_))));
    if (!font) {
        MissingAssets::instance().record(fontName_);
        setTexture(nullptr);
        setContentSize(box_);
        return;
    }
    auto rendered = renderTextImage(text_, *font, box_, alignment_, vertical_);
    if (!rendered) {
        setTexture(nullptr);
        setContentSize({box_.width, box_.height});
        return;
    }
    // Line bounds count code points, not bytes: a Chinese character is usually three bytes but one
    // position, so the text is decoded before it is cut.
    const std::u32string codePoints = decodeUtf8(text_);
    for (const TextLine& line : rendered->lines)
        lines_.push_back(encodeUtf8(codePoints, line.begin, line.end));
    setTexture(Texture2D::createFromPixels(std::move(rendered->image)));
}

} // namespace eng
