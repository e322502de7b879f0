// Bitmap fonts in the AngelCode text format (".fnt": info, common, page, chars and char
// lines) with one PNG page, rendered from the pack's typeface with an outline. Each font
// covers printable ASCII and every character of the game's message table.
#pragma once

#include "tools/assetgen/Manifest.h"

#include <string>

namespace ag {

struct BitmapFontStyle {
    double size = 26;      // em size in pixels
    double outline = 2;    // outline width in pixels
    bool gold = false;     // gold gradient fill instead of white
    double drawnScale = 1; // the largest scale the game draws the font at
};

// The .fnt file and its page, named "<base>.fnt" and "<base>.png".
std::vector<OutFile> makeBitmapFont(const std::string& base, const BitmapFontStyle& style);
// The characters every font covers, in code-point order.
std::vector<char32_t> fontCharacters();

} // namespace ag
