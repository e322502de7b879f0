// The font the page ships, checked against the characters the game's texts use and against the
// font it was cut from: every character has a glyph, and each glyph draws the same pixels with
// the same advance and line metrics at the sizes the game writes in, so the page's texts show
// no missing-glyph box and look as on the desktop.
//
// Usage: web_font_check --font SHIPPED --reference FONT [--face N] --characters FILE
// (FILE: one code point a line, in hexadecimal, as tools/webfont/text_font.py writes them)
// Exits 0 when all holds, 1 with each fault listed, 77 when there is no shipped font to check.
#include "engine/base/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The pixel sizes of the game's labels, and some around them for a scaled screen.
constexpr int kSizes[] = {12, 14, 16, 18, 19, 20, 22, 24, 26, 28, 30, 32, 36};
// Enough faults to see what is wrong; the rest would only repeat it.
constexpr int kFaultsShown = 40;

struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;

// One glyph as the engine draws it: the same load flags, the grey bitmap and its placement.
struct Drawn {
    bool loaded = false;
    long advance = 0;
    int left = 0, top = 0;
    unsigned width = 0, rows = 0;
    std::vector<unsigned char> pixels;
    bool operator==(const Drawn&) const = default;
};

Drawn draw(FT_Face face, char32_t cp) {
    Drawn drawn;
    if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0)
        return drawn;
    const FT_GlyphSlot slot = face->glyph;
    drawn.loaded = true;
    drawn.advance = slot->advance.x;
    drawn.left = slot->bitmap_left;
    drawn.top = slot->bitmap_top;
    drawn.width = slot->bitmap.width;
    drawn.rows = slot->bitmap.rows;
    for (unsigned row = 0; row < slot->bitmap.rows; ++row) {
        const unsigned char* line = slot->bitmap.buffer + static_cast<ptrdiff_t>(row) * slot->bitmap.pitch;
        drawn.pixels.insert(drawn.pixels.end(), line, line + slot->bitmap.width);
    }
    return drawn;
}

Face openFace(FT_Library library, const std::string& path, int index) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), index, &face) != 0)
        return nullptr;
    return Face(face);
}

std::string named(char32_t cp) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
    std::string name = std::string(code) + " '";
    eng::appendUtf8(name, cp);
    return name + "'";
}

class Faults {
public:
    void add(const std::string& what) {
        if (count_++ < kFaultsShown)
            std::printf("FAIL %s\n", what.c_str());
    }
    int count() const { return count_; }

private:
    int count_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    std::string shipped, reference, characters;
    int face = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--font"))
            shipped = argv[i + 1];
        else if (!std::strcmp(argv[i], "--reference"))
            reference = argv[i + 1];
        else if (!std::strcmp(argv[i], "--face"))
            face = std::stoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--characters"))
            characters = argv[i + 1];
    }
    if (shipped.empty() || reference.empty() || characters.empty()) {
        std::fprintf(stderr, "usage: %s --font SHIPPED --reference FONT [--face N] --characters FILE\n",
                     argv[0]);
        return 2;
    }
    if (!std::ifstream(shipped)) {
        std::printf("SKIP: no shipped font at %s (bash scripts/web --build makes it)\n", shipped.c_str());
        return 77;
    }
    std::vector<char32_t> codes;
    std::ifstream list(characters);
    for (std::string line; std::getline(list, line);)
        if (!line.empty())
            codes.push_back(static_cast<char32_t>(std::stoul(line, nullptr, 16)));
    if (codes.empty()) {
        std::printf("FAIL no characters read from %s\n", characters.c_str());
        return 1;
    }

    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) {
        std::printf("FAIL FreeType does not start\n");
        return 1;
    }
    const Library library(made);
    const Face cut = openFace(made, shipped, 0);
    const Face whole = openFace(made, reference, face);
    if (!cut || !whole) {
        std::printf("FAIL FreeType cannot open %s\n", !cut ? shipped.c_str() : reference.c_str());
        return 1;
    }

    Faults faults;
    for (char32_t cp : codes) {
        if (FT_Get_Char_Index(cut.get(), cp) == 0)
            faults.add(named(cp) + " has no glyph in " + shipped);
    }
    for (int size : kSizes) {
        FT_Set_Pixel_Sizes(cut.get(), 0, static_cast<FT_UInt>(size));
        FT_Set_Pixel_Sizes(whole.get(), 0, static_cast<FT_UInt>(size));
        const FT_Size_Metrics& a = cut->size->metrics;
        const FT_Size_Metrics& b = whole->size->metrics;
        if (a.ascender != b.ascender || a.descender != b.descender || a.height != b.height)
            faults.add("the line metrics differ at " + std::to_string(size) + " px");
        for (char32_t cp : codes) {
            if (FT_Get_Char_Index(cut.get(), cp) == 0)
                continue;
            if (!(draw(cut.get(), cp) == draw(whole.get(), cp)))
                faults.add(named(cp) + " draws otherwise than in " + reference + " at " +
                           std::to_string(size) + " px");
        }
    }
    if (FT_HAS_KERNING(cut.get()) != FT_HAS_KERNING(whole.get()))
        faults.add("kerning is not kept as it was");

    std::printf("%zu characters at %zu sizes: %d faults\n", codes.size(), std::size(kSizes), faults.count());
    return faults.count() == 0 ? 0 : 1;
}
