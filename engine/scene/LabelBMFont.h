// Text in a bitmap font (an AngelCode .fnt and its page pictures), tinted by the label's colour
// and placed by its centre unless an anchor is given. Lines break at '\n' and, with a width, wrap
// to it. Characters the font lacks are left out. A font that cannot be loaded is recorded as a
// missing asset and the label shows nothing.
#pragma once

#include "engine/assets/BitmapFontCache.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Quad.h"
#include "engine/render/TextImage.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class LabelBMFont : public Node {
public:
    static LabelBMFont* create(std::string_view text, std::string_view fntFile, float width = 0,
                               TextAlignment alignment = TextAlignment::Left);

    void setString(std::string_view text);
    const std::string& string() const { return text_; }
    const std::string& fntFile() const { return fntFile_; }
    size_t glyphCount() const { return glyphs_.size(); }
    size_t lineCount() const { return lineCount_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    LabelBMFont() = default;

private:
    struct PlacedGlyph {
        Quad quad;
        int page = 0;
    };
    void layout();

    std::string text_;
    std::string fntFile_;
    float width_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
    std::shared_ptr<const BitmapFont> font_;
    std::vector<PlacedGlyph> glyphs_;
    size_t lineCount_ = 0;
};

} // namespace eng
