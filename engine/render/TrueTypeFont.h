// A TrueType font at one pixel size, through FreeType. Font names are resolved by fontconfig
// among installed fonts that cover Simplified Chinese, so "Arial" (which the game asks for)
// becomes a font that can draw its texts (WenQuanYi Micro Hei where bootstrap installed it). A
// name that is a font file in the asset folders is used as that file.
// A build without fontconfig (the web's) resolves every other name to "wqy-microhei.ttc" in
// the asset folders, which its host ships.
#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class TrueTypeFont {
public:
    // Null when no font can be found or opened.
    static std::shared_ptr<TrueTypeFont> open(std::string_view name, int pixelSize);
    // The font file (and face index) fontconfig picks for a name; empty when none.
    static std::string resolveFontFile(std::string_view name, int* faceIndex = nullptr);

    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    int pixelSize() const { return pixelSize_; }
    // Distance between baselines, and from a line's top to its baseline, in pixels.
    float lineHeight() const { return lineHeight_; }
    float ascender() const { return ascender_; }
    bool hasGlyph(char32_t cp) const;
    // The pen advance of `cp` after `previous` (0: none), kerning included.
    float advance(char32_t previous, char32_t cp);
    // Draws `cp` as coverage into the alpha of `image` (which must be white), pen at (x, baseline),
    // y down; clipped to the image.
    void drawGlyph(Image& image, char32_t cp, float x, float baseline);

private:
    struct Impl;
    explicit TrueTypeFont(std::unique_ptr<Impl> impl, int pixelSize);

    std::unique_ptr<Impl> impl_;
    int pixelSize_;
    float lineHeight_ = 0, ascender_ = 0;
};

} // namespace eng
