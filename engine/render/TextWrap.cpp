#include "engine/render/TextWrap.h"

namespace eng {

bool breaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || // CJK radicals, punctuation, kana, ideographs
           (cp >= 0xAC00 && cp <= 0xD7AF) || // Hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) || // compatibility ideographs
           (cp >= 0xFE30 && cp <= 0xFE4F) || // compatibility forms
           (cp >= 0xFF00 && cp <= 0xFFEF) || // full-width forms and punctuation
           (cp >= 0x20000 && cp <= 0x3FFFF); // supplementary ideographs
}

namespace {

bool isSpace(char32_t cp) {
    return cp == ' ' || cp == '\t';
}

float widthOf(const std::u32string& text, size_t begin, size_t end, const AdvanceFunction& advance) {
    float width = 0;
    for (size_t i = begin; i < end; ++i)
        width += advance(i == begin ? 0 : text[i - 1], text[i]);
    return width;
}

// Wraps one paragraph (no '\n') starting at `begin`.
void wrapParagraph(const std::u32string& text, size_t begin, size_t end, float maxWidth,
                   const AdvanceFunction& advance, std::vector<TextLine>& lines) {
    size_t lineStart = begin;
    while (lineStart < end) {
        if (maxWidth <= 0) {
            lines.push_back({lineStart, end, widthOf(text, lineStart, end, advance)});
            return;
        }
        // Extend the line character by character, remembering the last place it may break.
        float width = 0;
        size_t i = lineStart;
        size_t lastBreak = lineStart; // a break before index lastBreak
        while (i < end) {
            const float w = advance(i == lineStart ? 0 : text[i - 1], text[i]);
            if (width + w > maxWidth && i > lineStart && !isSpace(text[i]))
                break;
            width += w;
            ++i;
            if (i < end && (isSpace(text[i]) || breaksAnywhere(text[i]) || breaksAnywhere(text[i - 1])))
                lastBreak = i;
        }
        size_t lineEnd = i;
        if (i < end && lastBreak > lineStart)
            lineEnd = lastBreak; // break at the last opportunity inside the box
        size_t trimmed = lineEnd;
        while (trimmed > lineStart && isSpace(text[trimmed - 1]))
            --trimmed;
        lines.push_back({lineStart, trimmed, widthOf(text, lineStart, trimmed, advance)});
        lineStart = lineEnd;
        while (lineStart < end && isSpace(text[lineStart]))
            ++lineStart;
    }
}

} // namespace

std::vector<TextLine> wrapText(const std::u32string& text, float maxWidth, const AdvanceFunction& advance) {
    std::vector<TextLine> lines;
    size_t start = 0;
    while (true) {
        size_t newline = text.find(U'\n', start);
        const size_t end = newline == std::u32string::npos ? text.size() : newline;
        const size_t before = lines.size();
        wrapParagraph(text, start, end, maxWidth, advance, lines);
        if (lines.size() == before)
            lines.push_back({start, start, 0}); // an empty line keeps its height
        if (newline == std::u32string::npos)
            break;
        start = newline + 1;
    }
    return lines;
}

} // namespace eng
