// Breaking text into lines no wider than a box. A line breaks at every '\n'; Chinese, Japanese
// and Korean characters (and their punctuation) may break between any two characters; other
// text breaks at spaces, and a word wider than the whole box breaks between its characters.
// Spaces where a line breaks are dropped. Widths come from the caller, so the rule is the same
// for TrueType and bitmap fonts.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

struct TextLine {
    size_t begin = 0, end = 0; // code point indices [begin, end)
    float width = 0;
};

// The advance of `cp` when it follows `previous` (0 at a line's start), kerning included.
using AdvanceFunction = std::function<float(char32_t previous, char32_t cp)>;

// `maxWidth` <= 0: no box, lines break only at '\n'.
std::vector<TextLine> wrapText(const std::u32string& text, float maxWidth, const AdvanceFunction& advance);

// Characters after which, and before which, a line may break without a space.
bool breaksAnywhere(char32_t cp);

} // namespace eng
