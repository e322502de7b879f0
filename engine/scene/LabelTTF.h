// Text in a TrueType font (UTF-8), drawn white and tinted by the label's colour, placed by its
// centre unless an anchor is given. With a box width the text wraps to it (Chinese between any
// two characters, other text at spaces) and the label is that wide; with a box height too, the
// text sits in the box by the vertical alignment. A font that cannot be found is recorded as a
// missing asset and the label shows nothing.
#pragma once

#include "engine/render/TextImage.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class LabelTTF : public Sprite {
public:
    static LabelTTF* create(std::string_view text, std::string_view fontName, float fontSize);
    static LabelTTF* create(std::string_view text, std::string_view fontName, float fontSize, Size box,
                            TextAlignment alignment,
                            VerticalTextAlignment vertical = VerticalTextAlignment::Top);

    void setString(std::string_view text);
    const std::string& string() const { return text_; }
    // The text of each line as laid out (for tests and dumps).
    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& fontName() const { return fontName_; }
    float fontSize() const { return fontSize_; }

protected:
    LabelTTF() = default;

private:
    bool initWithText(std::string_view text, std::string_view fontName, float fontSize, Size box,
                      TextAlignment alignment, VerticalTextAlignment vertical);
    void render();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    Size box_;
    TextAlignment alignment_ = TextAlignment::Left;
    VerticalTextAlignment vertical_ = VerticalTextAlignment::Top;
    std::vector<std::string> lines_;
};

} // namespace eng
