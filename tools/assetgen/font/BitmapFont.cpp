/*
 * Renders printable ASCII and the characters of the game's messages onto one atlas page, and
 * describes them in a .fnt text file. Each glyph is measured first; those with ink are then drawn
 * on canvases of their own, packed and composed into the page. The lists of images, sizes and
 * visible indices grow together, so packed frame n belongs to glyph visible[n]. Glyphs without
 * ink, such as the space, still get a line in the text file for their advance.
 */
#include "tools/assetgen/font/BitmapFont.h"

#include "game/shell/GameMessages.h"
#include "tools/assetgen/atlas/Packer.h"
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Draw.h"
#include "tools/assetgen/core/Fonts.h"
#include "tools/assetgen/io/Encoders.h"

#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

namespace ag {
namespace {

struct Glyph {
    char32_t codePoint;
    unsigned long index;
    int x0, y0, width, height; // bitmap box relative to the pen on the baseline
    int advance;
};

// The identity transform makes one font unit one pixel, and the options match those of text drawn
// directly. The caller destroys the result.
cairo_scaled_font_t* makeScaledFont(double size) {
    cairo_matrix_t fontMatrix, ctm;
    cairo_matrix_init_scale(&fontMatrix, size, size);
    cairo_matrix_init_identity(&ctm);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_scaled_font_t* font = cairo_scaled_font_create(Fonts::face(), &fontMatrix, &ctm, options);
    cairo_font_options_destroy(options);
    if (cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("assetgen: cannot scale the font");
    return font;
}

} // namespace

// The set removes duplicates and sorts by code point, so the order of messages does not affect the
// result. Control characters such as line breaks are left out.
std::vector<char32_t> fontCharacters() {
    std::set<char32_t> set;
    for (char32_t c = 32; c < 127; ++c)
        set.insert(c);
    for (const char* message : g_sMessage)
        for (char32_t c : codePoints(message))
            if (c >= 32)
                set.insert(c);
    return {set.begin(), set.end()};
}

std::vector<OutFile> makeBitmapFont(const std::string& base, const BitmapFontStyle& style) {
    cairo_scaled_font_t* font = makeScaledFont(style.size);
    cairo_font_extents_t fontExtents;
    cairo_scaled_font_extents(font, &fontExtents);
    // Room for the outline outside the letter, plus a pixel for soft edges: an outline of 2.5
    // gives 4.
    const int pad = static_cast<int>(std::ceil(style.outline)) + 1;
    const int ascent = static_cast<int>(std::ceil(fontExtents.ascent)) + pad;
    const int lineHeight = ascent + static_cast<int>(std::ceil(fontExtents.descent)) + pad;

    std::vector<Glyph> glyphs;
    for (char32_t cp : fontCharacters()) {
        const std::string text = utf8(cp);
        cairo_glyph_t* list = nullptr;
        int count = 0;
        // A character that does not map to exactly one glyph is left out of the font.
        if (cairo_scaled_font_text_to_glyphs(font, 0, 0, text.c_str(), static_cast<int>(text.size()), &list,
                                             &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS ||
            count != 1) {
            cairo_glyph_free(list);
            continue;
        }
        const unsigned long index = list[0].index;
        cairo_text_extents_t e;
        cairo_scaled_font_glyph_extents(font, list, 1, &e);
        cairo_glyph_free(list);
        if (index == 0)
            continue; // the font has no such character
        // The outline widens the advance once, not once per side: 20.4 with an outline of 2 rounds
        // to 22.
        Glyph g{cp, index, 0, 0, 0, 0, static_cast<int>(std::lround(e.x_advance + style.outline))};
        if (e.width > 0 && e.height > 0) {
            // Edges are rounded outwards before padding. With a bearing of 1.3, a width of 10.2
            // and pad 3, x0 is -2 and the right edge is 15, so the box is 17 wide.
            g.x0 = static_cast<int>(std::floor(e.x_bearing)) - pad;
            g.y0 = static_cast<int>(std::floor(e.y_bearing)) - pad;
            g.width = static_cast<int>(std::ceil(e.x_bearing + e.width)) + pad - g.x0;
            g.height = static_cast<int>(std::ceil(e.y_bearing + e.height)) + pad - g.y0;
        }
        glyphs.push_back(g);
    }

    // Render every visible glyph and pack them onto one page.
    std::vector<Image> images;
    std::vector<std::pair<std::string, std::pair<int, int>>> sizes;
    std::vector<size_t> visible;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.width == 0)
            continue;
        Canvas canvas(g.width, g.height);
        cairo_t* cr = canvas.cr();
        cairo_set_scaled_font(cr, font);
        // Placing the pen at minus the box's origin brings the box's top-left corner to the
        // canvas's corner.
        cairo_glyph_t glyph{g.index, static_cast<double>(-g.x0), static_cast<double>(-g.y0)};
        cairo_glyph_path(cr, &glyph, 1);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        if (style.outline > 0) {
            // A grey outline keeps the white font's page grey, a luminance-alpha texture.
            setColor(cr, style.gold ? Rgb::hex(0x3a1400) : Rgb::hex(0x101010));
            cairo_set_line_width(cr, style.outline * 2);
            cairo_stroke_preserve(cr);
        }
        // The gradient is tied to the baseline, not to each glyph's box, so the gold bands line up
        // across a word. At size 40 it runs from 30 pixels above the baseline down to it.
        if (style.gold)
            linearGradient(cr, 0, -g.y0 - style.size * 0.75, 0, -g.y0,
                           {Rgb::hex(0xfff7c2), Rgb::hex(0xffd24a), Rgb::hex(0xe08a00)});
        else
            setColor(cr, Rgb::hex(0xffffff));
        cairo_fill(cr);
        images.push_back(canvas.image());
        sizes.push_back({utf8(g.codePoint), {g.width, g.height}});
        visible.push_back(i);
    }
    cairo_scaled_font_destroy(font);
    const std::optional<PackedPage> page = packFrames(sizes);
    if (!page)
        throw std::runtime_error("assetgen: the glyphs of " + base + " do not fit one page");
    // Pointers are taken only once images has stopped growing, since growth would move the
    // elements.
    std::vector<const Image*> pictures;
    for (const Image& img : images)
        pictures.push_back(&img);

    std::ostringstream fnt;
    fnt << "info face=\"WenQuanYi Micro Hei\" size=" << static_cast<int>(style.size)
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
        << kFramePadding * 2 << ',' << kFramePadding * 2 << " outline=" << static_cast<int>(style.outline)
        << "\n";
    fnt << "common lineHeight=" << lineHeight << " base=" << ascent << " scaleW=" << page->width
        << " scaleH=" << page->height << " pages=1 packed=0\n";
    fnt << "page id=0 file=\"" << base << ".png\"\n";
    fnt << "chars count=" << glyphs.size() << "\n";
    // Walks the packed frames in step with the glyphs. If glyph 0 is a space, it keeps x and y at
    // 0 and glyph 1 takes frame 0.
    size_t next = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        int x = 0, y = 0;
        if (next < visible.size() && visible[next] == i) {
            x = page->frames[next].x;
            y = page->frames[next].y;
            ++next;
        }
        // yoffset counts down from the top of the line: with an ascent of 40 and y0 of -34 the box
        // starts 6 pixels down.
        fnt << "char id=" << static_cast<uint32_t>(g.codePoint) << " x=" << x << " y=" << y
            << " width=" << g.width << " height=" << g.height << " xoffset=" << g.x0
            << " yoffset=" << ascent + g.y0 << " xadvance=" << g.advance << " page=0 chnl=15\n";
    }
    const std::string text = fnt.str();
    // The picture's name must match the page line written above, so both are built from base.
    return {{base + ".fnt", std::vector<uint8_t>(text.begin(), text.end())},
            {base + ".png", encodeAtlasPage(composePage(*page, pictures), style.drawnScale)}};
}

} // namespace ag
