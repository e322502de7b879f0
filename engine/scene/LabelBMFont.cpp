/*
 * Lays text out once into placed glyph quads and replays them on every draw. Creation and each
 * change of text run layout(), which decodes the UTF-8, wraps it into lines, sets the content size
 * and fills glyphs_. draw() only tints copies of those quads and submits them page by page, so a
 * change of colour or opacity needs no new layout.
 */
#include "engine/scene/LabelBMFont.h"

#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextWrap.h"

#include <algorithm>

namespace eng {

LabelBMFont* LabelBMFont::create(std::string_view text, std::string_view fntFile, float width,
                                 TextAlignment alignment) {
    return adoptCreated(new LabelBMFont, [&](LabelBMFont* label) {
        label->setAnchorPoint({0.5f, 0.5f});
        label->fntFile_ = std::string(fntFile);
        label->width_ = width;
        label->alignment_ = alignment;
        label->font_ = BitmapFontCache::instance().font(fntFile);
        label->text_ = std::string(text);
        label->layout();
        return true;
    });
}

void LabelBMFont::setString(std::string_view text) {
    if (text == text_)
        return;
    text_ = std::string(text);
    layout();
}

void LabelBMFont::layout() {
    // Cleared before the font check, so a label without a font reports no glyphs and no lines.
    glyphs_.clear();
    lineCount_ = 0;
    if (!font_) {
        setContentSize({});
        return;
    }
    const BitmapFontFile& file = font_->file;
    const std::u32string text = decodeUtf8(text_);
    // Has to measure as the placement loop below does, xAdvance plus kerning and nothing for a
    // glyph the font lacks, or the widths used for wrapping and alignment would not match the
    // drawn text.
    auto advance = [&file](char32_t previous, char32_t cp) {
        const BitmapGlyph* g = file.glyph(cp);
        return g ? static_cast<float>(g->xAdvance + (previous ? file.kerning(previous, cp) : 0)) : 0.0f;
    };
    const std::vector<TextLine> lines =
        text.empty() ? std::vector<TextLine>{} : wrapText(text, width_, advance);
    lineCount_ = lines.size();
    // The set width is a minimum: a line that is longer still widens the label. With width 200 and
    // lines of 120 and 230, widest is 230 and the centred short line starts at 55.
    float widest = width_;
    for (const TextLine& line : lines)
        widest = std::max(widest, line.width);
    const float lineHeight = static_cast<float>(file.lineHeight);
    const float height = lineHeight * static_cast<float>(lines.size());
    setContentSize({widest, height});

    for (size_t n = 0; n < lines.size(); ++n) {
        const TextLine& line = lines[n];
        float pen = 0;
        if (alignment_ == TextAlignment::Center)
            pen = (widest - line.width) / 2;
        else if (alignment_ == TextAlignment::Right)
            pen = widest - line.width;
        // Y grows upward, so the first line gets the highest top. Three lines of height 20 have
        // their tops at 60, 40 and 20.
        const float lineTop = height - lineHeight * static_cast<float>(n);
        for (size_t i = line.begin; i < line.end; ++i) {
            // Kerning never reaches back across a line start; 0 stands for no previous character.
            const char32_t previous = i == line.begin ? 0 : text[i - 1];
            const BitmapGlyph* g = file.glyph(text[i]);
            if (!g)
                continue;
            if (previous)
                pen += static_cast<float>(file.kerning(previous, text[i]));
            // A glyph without area, such as a space, gets no quad but still moves the pen below.
            if (g->width > 0 && g->height > 0) {
                const float left = pen + static_cast<float>(g->xOffset);
                const float top = lineTop - static_cast<float>(g->yOffset);
                const float sw = static_cast<float>(file.scaleW), sh = static_cast<float>(file.scaleH);
                PlacedGlyph placed;
                placed.page = g->page;
                // The rectangle starts at its lower edge, hence top minus height. White is only a
                // filler that draw() replaces with the tint.
                placed.quad = makeQuad(
                    {left, top - static_cast<float>(g->height), static_cast<float>(g->width),
                     static_cast<float>(g->height)},
                    {255, 255, 255, 255}, static_cast<float>(g->x) / sw, static_cast<float>(g->y) / sh,
                    static_cast<float>(g->x + g->width) / sw, static_cast<float>(g->y + g->height) / sh);
                glyphs_.push_back(placed);
            }
            pen += static_cast<float>(g->xAdvance);
        }
    }
}

void LabelBMFont::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!font_ || glyphs_.empty())
        return;
    const Color4B tint = premultipliedColor(color(), displayedOpacity());
    // Glyphs of one page go together, so a one-page font is one draw call.
    std::vector<Quad> quads;
    quads.reserve(glyphs_.size());
    size_t i = 0;
    while (i < glyphs_.size()) {
        const int page = glyphs_[i].page;
        quads.clear();
        // Only neighbouring glyphs are grouped: pages 0, 0, 1, 0 make three runs, which keeps the
        // glyphs in text order.
        for (; i < glyphs_.size() && glyphs_[i].page == page; ++i) {
            Quad q = glyphs_[i].quad;
            for (Vertex& v : q.corners)
                v.color = tint;
            quads.push_back(q);
        }
        Texture2D* texture = font_->pages[static_cast<size_t>(page)].get();
        if (texture)
            renderer.drawQuads(quads, DrawState{.texture = texture}, nodeToWorld);
    }
}

} // namespace eng
