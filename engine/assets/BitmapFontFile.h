// AngelCode bitmap fonts, text format (.fnt): lines of a tag and key=value pairs, values
// quoted where they hold spaces:
//   info face="Arial" size=26 ...                  (ignored)
//   common lineHeight=32 base=26 scaleW=256 scaleH=256 pages=1 ...
//   page id=0 file="arial-unicode-26.png"          (one per page; file relative to the .fnt)
//   chars count=95                                 (the number of char lines that follow)
//   char id=48 x=0 y=0 width=14 height=20 xoffset=1 yoffset=6 xadvance=15 page=0 chnl=15
//   kernings count=1                               (ignored)
//   kerning first=65 second=86 amount=-2
// `id` is the Unicode code point; x, y, width, height are pixels in the page, top-left origin;
// xoffset and yoffset place the glyph from the pen position at the line's top, y down. A file
// without a valid common line and at least one valid page is not a font; char and kerning lines
// that are malformed, point outside the pages or name a page that does not exist are left out.
// A file whose readable char lines are fewer or more than its "chars count", or that has no
// char at all, is not a font either: it was cut short or damaged, and half a font is no font.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

struct BitmapGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

struct BitmapFontFile {
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0, scaleH = 0;
    std::vector<std::string> pages; // by page id
    std::unordered_map<uint32_t, BitmapGlyph> glyphs;
    std::map<std::pair<uint32_t, uint32_t>, int> kernings;

    const BitmapGlyph* glyph(uint32_t codePoint) const {
        auto it = glyphs.find(codePoint);
        return it == glyphs.end() ? nullptr : &it->second;
    }
    int kerning(uint32_t first, uint32_t second) const {
        auto it = kernings.find({first, second});
        return it == kernings.end() ? 0 : it->second;
    }
};

// Limits that keep a hostile file from asking for absurd amounts of memory.
inline constexpr int kMaxFontPages = 64;
inline constexpr int kMaxFontPageSide = 8192;

// Nothing for a file that is not a font, with the reason in *problem when given.
std::optional<BitmapFontFile> parseBitmapFont(std::string_view text, std::string* problem = nullptr);

} // namespace eng
