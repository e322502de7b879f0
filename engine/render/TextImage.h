// TrueType text drawn into a picture for a label: UTF-8, wrapped to a box width, aligned within
// the box, white with the glyph coverage as alpha (labels tint it with their colour).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/TextWrap.h"

#include <optional>
#include <string_view>
#include <vector>

namespace eng {

class TrueTypeFont;

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

struct TextImage {
    Image image;
    std::vector<TextLine> lines;
};

// `box` width 0: as wide as the longest line; height 0: as high as the lines. Nullopt for an
// empty text.
std::optional<TextImage> renderTextImage(std::string_view utf8, TrueTypeFont& font, Size box,
                                         TextAlignment alignment = TextAlignment::Left,
                                         VerticalTextAlignment vertical = VerticalTextAlignment::Top);

} // namespace eng
