/*
 * Turns a string into a picture in three passes: wrapText() splits it into lines, the lines and
 * the box fix the picture's size, and a pen then walks each line drawing glyphs. Wrapping and
 * drawing ask the same font for advances, so the measured widths agree with where the glyphs land.
 */
#include "engine/render/TextImage.h"

#include "engine/base/Utf8.h"
#include "engine/render/TrueTypeFont.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::optional<TextImage> renderTextImage(std::string_view utf8, TrueTypeFont& font, Size box,
                                         TextAlignment alignment, VerticalTextAlignment vertical) {
    const std::u32string text = decodeUtf8(utf8);
    if (text.empty())
        return std::nullopt;
    auto advance = [&font](char32_t previous, char32_t cp) { return font.advance(previous, cp); };
    TextImage result;
    result.lines = wrapText(text, box.width, advance);
    float widest = 0;
    for (const TextLine& line : result.lines)
        widest = std::max(widest, line.width);
    const float textHeight = font.lineHeight() * static_cast<float>(result.lines.size());
    // Rounds up so a fractional width is not cut: a widest line of 80.3 gives 81 pixels. The lower
    // bound of 1 covers text made only of spaces or newlines.
    const int width =
        std::clamp(static_cast<int>(std::ceil(box.width > 0 ? box.width : widest)), 1, kMaxImageSide);
    const int height =
        std::clamp(static_cast<int>(std::ceil(box.height > 0 ? box.height : textHeight)), 1, kMaxImageSide);
    Image& image = result.image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * height * 4, 0);
    for (size_t i = 0; i < image.pixels.size(); i += 4)
        image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = 255;

    // Goes negative when the text is taller than the box: 60 high in a box of 40 gives -10 when
    // centred and -20 at the bottom.
    float top = 0;
    if (vertical == VerticalTextAlignment::Center)
        top = std::floor((static_cast<float>(height) - textHeight) / 2);
    else if (vertical == VerticalTextAlignment::Bottom)
        top = static_cast<float>(height) - textHeight;
    for (size_t n = 0; n < result.lines.size(); ++n) {
        const TextLine& line = result.lines[n];
        float x = 0;
        if (alignment == TextAlignment::Center)
            x = std::floor((static_cast<float>(width) - line.width) / 2);
        else if (alignment == TextAlignment::Right)
            x = static_cast<float>(width) - line.width;
        const float baseline = top + font.lineHeight() * static_cast<float>(n) + font.ascender();
        for (size_t i = line.begin; i < line.end; ++i) {
            // Passing 0 at a line's start keeps kerning from reaching across a line break.
            const float step = font.advance(i == line.begin ? 0 : text[i - 1], text[i]);
            // Kerning moves the pen before the glyph; the advance itself after it.
            const float kerning = step - font.advance(0, text[i]);
            // With a kerned step of 9 and a plain advance of 10, the pen goes back 1, the glyph is
            // drawn, and the pen moves on 10.
            x += kerning;
            font.drawGlyph(image, text[i], x, baseline);
            x += step - kerning;
        }
    }
    return result;
}

} // namespace eng
