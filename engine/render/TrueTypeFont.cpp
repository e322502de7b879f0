/*
 * Finds a font file for a name, opens it through FreeType at one pixel size, then measures and
 * draws glyphs one by one. open() looks first among the fonts it already opened; otherwise
 * resolveFontFile() turns the name into a path and face index, by way of the asset folders or
 * matchFont(). A face has a single glyph slot that advance() and drawGlyph() both overwrite, so a
 * loaded glyph must be used before the next load. The FreeType library and the table of opened
 * fonts are shared by the whole process.
 */
#include "engine/render/TrueTypeFont.h"

#include "engine/files/FileUtils.h"

#ifndef SNIPER_NO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

namespace eng {

namespace {

constexpr const char* kFallbackFamily = "WenQuanYi Micro Hei";

// The first call decides for the whole run: if FreeType fails to start, the null is kept and
// open() refuses every font.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
            made = nullptr;
        return made;
    }();
    return lib;
}

// The size test must come first, since the subtraction would wrap around for a string shorter than
// its suffix. Case matters: ".TTF" does not match ".ttf".
bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

#ifdef SNIPER_NO_FONTCONFIG
// Where there is no fontconfig (a web page), the host ships one font, cut down to the characters
// of the game's texts, and every name resolves to it.
std::string matchFont(const std::string&, bool, int* faceIndex) {
    if (faceIndex)
        *faceIndex = 0;
    return FileUtils::instance().fullPathForName("wqy-microhei-texts.ttf");
}
#else
// A character every font the game draws with must have: the first of its title.
constexpr char32_t kChineseProbe = 0x72D9; // 狙

// Fontconfig for the whole run: its configuration is read once, and freed at exit so that the
// leak checker sees only what the engine itself holds.
class FontconfigSession {
public:
    static bool ready() {
        static FontconfigSession session;
        return session.ready_;
    }
    ~FontconfigSession() {
        if (ready_)
            FcFini();
    }

private:
    FontconfigSession() : ready_(FcInit() == FcTrue) {}
    bool ready_;
};

std::string matchFont(const std::string& family, bool requireChinese, int* faceIndex) {
    if (!FontconfigSession::ready())
        return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, kChineseProbe);
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    // The pattern holds its own reference to the set, so this one can be dropped now.
    FcCharSetDestroy(chars);
    // Both substitutions must run before the match: they add the configured aliases and fill in
    // the defaults that the matcher compares.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string path;
    if (match) {
        FcChar8* file = nullptr;
        FcCharSet* coverage = nullptr;
        // Fontconfig returns the nearest font even when it lacks the requested character, so the
        // coverage of the match has to be tested here.
        const bool covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &coverage) == FcResultMatch &&
                            coverage && FcCharSetHasChar(coverage, kChineseProbe);
        if ((covers || !requireChinese) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            file) {
            // The string belongs to the match, so it is copied before the match is destroyed.
            path = reinterpret_cast<const char*>(file);
            int index = 0;
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            if (faceIndex)
                *faceIndex = index;
        }
        FcPatternDestroy(match);
    }
    return path;
}
#endif

} // namespace

// Owns the face, so each early return in open() after the face is made also frees it.
struct TrueTypeFont::Impl {
    FT_Face face = nullptr;
    std::unordered_map<char32_t, float> advances;
    ~Impl() {
        if (face)
            FT_Done_Face(face);
    }
};

std::string TrueTypeFont::resolveFontFile(std::string_view name, int* faceIndex) {
    if (faceIndex)
        *faceIndex = 0;
    // A font file name that the asset folders lack is not an error; it falls through and is
    // matched as a family name.
    if (endsWith(name, ".ttf") || endsWith(name, ".ttc") || endsWith(name, ".otf")) {
        std::string path = FileUtils::instance().fullPathForName(name);
        if (!path.empty())
            return path;
    }
    // Two tries: the named family only if its match has the probe character, then the fallback
    // family with whatever font comes nearest.
    std::string path = matchFont(std::string(name), true, faceIndex);
    if (path.empty())
        path = matchFont(kFallbackFamily, false, faceIndex);
    return path;
}

std::shared_ptr<TrueTypeFont> TrueTypeFont::open(std::string_view name, int pixelSize) {
    if (pixelSize <= 0 || pixelSize > 1024 || !library())
        return nullptr;
    // Fonts are opened once per name and size for the whole run, like textures.
    static std::map<std::pair<std::string, int>, std::shared_ptr<TrueTypeFont>> opened;
    // The key is the requested name, not the resolved file, so two names that lead to one file get
    // separate faces. Failures are not stored, and a later call tries again.
    const auto key = std::make_pair(std::string(name), pixelSize);
    if (auto it = opened.find(key); it != opened.end())
        return it->second;
    int index = 0;
    const std::string path = resolveFontFile(name, &index);
    if (path.empty())
        return nullptr;
    auto impl = std::make_unique<Impl>();
    if (FT_New_Face(library(), path.c_str(), index, &impl->face) != 0) {
        impl->face = nullptr;
        return nullptr;
    }
    // Width 0 means the same as the height.
    if (FT_Set_Pixel_Sizes(impl->face, 0, static_cast<FT_UInt>(pixelSize)) != 0)
        return nullptr;
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<TrueTypeFont> font(new TrueTypeFont(std::move(impl), pixelSize));
    opened.emplace(key, font);
    return font;
}

TrueTypeFont::TrueTypeFont(std::unique_ptr<Impl> impl, int pixelSize)
    : impl_(std::move(impl)), pixelSize_(pixelSize) {
    // FreeType gives these in 1/64 pixel. Rounding up keeps whole pixels: a height of 1210 is 18.9
    // and becomes 19.
    const FT_Size_Metrics& metrics = impl_->face->size->metrics;
    lineHeight_ = std::ceil(static_cast<float>(metrics.height) / 64.0f);
    ascender_ = std::ceil(static_cast<float>(metrics.ascender) / 64.0f);
}

TrueTypeFont::~TrueTypeFont() = default;

// Index 0 is the font's missing-glyph shape. advance() and drawGlyph() do not test for it, so they
// measure and draw that shape for a character the font lacks.
bool TrueTypeFont::hasGlyph(char32_t cp) const {
    return FT_Get_Char_Index(impl_->face, cp) != 0;
}

// The table holds advances without kerning, because kerning depends on the pair and is added
// afresh on each call.
float TrueTypeFont::advance(char32_t previous, char32_t cp) {
    float result = 0;
    if (auto it = impl_->advances.find(cp); it != impl_->advances.end()) {
        result = it->second;
    } else {
        const FT_UInt index = FT_Get_Char_Index(impl_->face, cp);
        if (FT_Load_Glyph(impl_->face, index, FT_LOAD_DEFAULT) == 0)
            result = static_cast<float>(impl_->face->glyph->advance.x) / 64.0f;
        // A glyph that failed to load is stored too, with advance 0, and is not loaded again.
        impl_->advances.emplace(cp, result);
    }
    if (previous && FT_HAS_KERNING(impl_->face)) {
        FT_Vector delta{0, 0};
        // Kerning is also in 1/64 pixel and usually negative: a delta of -64 turns an advance of
        // 10 into 9.
        if (FT_Get_Kerning(impl_->face, FT_Get_Char_Index(impl_->face, previous),
                           FT_Get_Char_Index(impl_->face, cp), FT_KERNING_DEFAULT, &delta) == 0)
            result += static_cast<float>(delta.x) / 64.0f;
    }
    return result;
}

void TrueTypeFont::drawGlyph(Image& image, char32_t cp, float x, float baseline) {
    FT_Face face = impl_->face;
    if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0)
        return;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return;
    const int left = static_cast<int>(std::lround(x)) + face->glyph->bitmap_left;
    // bitmap_top counts upward from the baseline while image rows count downward, hence the
    // subtraction: baseline 20 and bitmap_top 14 put the first row at 6.
    const int top = static_cast<int>(std::lround(baseline)) - face->glyph->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const int y = top + static_cast<int>(row);
        if (y < 0 || y >= image.height)
            continue;
        // Rows are pitch bytes apart, which can differ from the width.
        const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        for (unsigned col = 0; col < bitmap.width; ++col) {
            const int px = left + static_cast<int>(col);
            if (px < 0 || px >= image.width)
                continue;
            // Keeping the larger coverage lets neighbouring glyphs overlap: a pixel at 200 stays
            // 200 when the next glyph brings 90.
            uint8_t* alpha = image.pixel(px, y) + 3;
            *alpha = std::max(*alpha, source[col]);
        }
    }
}

} // namespace eng
