/*
 * Turns the text of a bitmap font into a BitmapFontFile in one pass. parseBitmapFont cuts the text
 * at newlines, splitLine breaks each line into a tag and pairs, and the tag picks the reader that
 * fills the shared font. Order matters: page, char and kerning lines count only after a valid
 * common line, and a char needs its page line before it. Bad lines are dropped one by one; whether
 * the result is a font is decided at the end.
 */
#include "engine/assets/BitmapFontFile.h"

#include "engine/files/FileUtils.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace eng {

namespace {

// Holds views into the text given to parseBitmapFont, so a Line must not outlive that text.
struct Line {
    std::string_view tag;
    std::vector<std::pair<std::string_view, std::string_view>> pairs;

    const std::string_view* value(std::string_view key) const {
        // The first pair wins when a key is repeated. The pointer stays good only while pairs is
        // not changed.
        for (const auto& [k, v] : pairs)
            if (k == key)
                return &v;
        return nullptr;
    }
    std::optional<int> number(std::string_view key) const {
        const std::string_view* text = value(key);
        if (!text || text->empty())
            return std::nullopt;
        int result = 0;
        auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), result);
        // The whole value must be a number that fits an int: 12 and -2 pass, while 12px, +5 and
        // 99999999999 give nothing.
        if (ec != std::errc() || end != text->data() + text->size())
            return std::nullopt;
        return result;
    }
};

// Counting the carriage return as space keeps it out of the last value on a CRLF line; number()
// would refuse it otherwise.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits one line into its tag and pairs; false when a quote is left open.
bool splitLine(std::string_view text, Line& line) {
    size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    const size_t tagStart = i;
    while (i < text.size() && !isSpace(text[i]))
        ++i;
    line.tag = text.substr(tagStart, i - tagStart);
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        if (i >= text.size())
            break;
        const size_t keyStart = i;
        while (i < text.size() && text[i] != '=' && !isSpace(text[i]))
            ++i;
        const std::string_view key = text.substr(keyStart, i - keyStart);
        // A word without an equals sign is kept as a key with an empty value, which number()
        // treats as absent.
        if (i >= text.size() || text[i] != '=') {
            line.pairs.emplace_back(key, std::string_view());
            continue;
        }
        ++i;
        std::string_view value;
        if (i < text.size() && text[i] == '"') {
            // Only a quoted value can hold spaces; scanning resumes just past the closing quote.
            const size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos)
                return false;
            value = text.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            const size_t valueStart = i;
            while (i < text.size() && !isSpace(text[i]))
                ++i;
            value = text.substr(valueStart, i - valueStart);
        }
        line.pairs.emplace_back(key, value);
    }
    return true;
}

bool readCommon(const Line& line, BitmapFontFile& font, int& pageCount) {
    auto lineHeight = line.number("lineHeight");
    auto base = line.number("base");
    auto scaleW = line.number("scaleW");
    auto scaleH = line.number("scaleH");
    auto pages = line.number("pages");
    if (!lineHeight || !scaleW || !scaleH || *lineHeight <= 0 || *lineHeight > kMaxFontPageSide ||
        *scaleW <= 0 || *scaleH <= 0 || *scaleW > kMaxFontPageSide || *scaleH > kMaxFontPageSide)
        return false;
    // Missing or unreadable pages means one page, and a missing base falls back to lineHeight
    // below.
    pageCount = pages ? *pages : 1;
    if (pageCount < 1 || pageCount > kMaxFontPages)
        return false;
    font.lineHeight = *lineHeight;
    font.base = base ? *base : *lineHeight;
    font.scaleW = *scaleW;
    font.scaleH = *scaleH;
    return true;
}

void readPage(const Line& line, BitmapFontFile& font, int pageCount) {
    auto id = line.number("id");
    const std::string_view* file = line.value("file");
    if (!id || !file || *id < 0 || *id >= pageCount || !FileUtils::isSafeRelativeName(*file))
        return;
    // Pages may come in any order: id 2 first makes three slots, with 0 and 1 left empty to mark
    // them as not given. The pageCount check above bounds the growth.
    if (font.pages.size() <= static_cast<size_t>(*id))
        font.pages.resize(static_cast<size_t>(*id) + 1);
    font.pages[static_cast<size_t>(*id)] = std::string(*file);
}

// True when the line gave a glyph.
bool readChar(const Line& line, BitmapFontFile& font) {
    auto id = line.number("id");
    auto x = line.number("x"), y = line.number("y");
    auto w = line.number("width"), h = line.number("height");
    auto xOffset = line.number("xoffset"), yOffset = line.number("yoffset"),
         xAdvance = line.number("xadvance");
    auto page = line.number("page");
    // Comparing x with scaleW - w rather than adding x + w avoids int overflow on huge values.
    // With scaleW 256 and w 14, x may be at most 242.
    if (!id || !x || !y || !w || !h || *id < 0 || *id > 0x10FFFF || *x < 0 || *y < 0 || *w < 0 || *h < 0 ||
        *x > font.scaleW - *w || *y > font.scaleH - *h)
        return false;
    BitmapGlyph glyph;
    glyph.x = *x;
    glyph.y = *y;
    glyph.width = *w;
    glyph.height = *h;
    // Offsets beyond a page's size are nonsense; kept in range so layout sums cannot overflow.
    auto clampOffset = [](std::optional<int> v) {
        return v ? std::clamp(*v, -kMaxFontPageSide, kMaxFontPageSide) : 0;
    };
    glyph.xOffset = clampOffset(xOffset);
    glyph.yOffset = clampOffset(yOffset);
    glyph.xAdvance = clampOffset(xAdvance);
    glyph.page = page ? *page : 0;
    if (glyph.page < 0 || static_cast<size_t>(glyph.page) >= font.pages.size() ||
        font.pages[static_cast<size_t>(glyph.page)].empty())
        return false;
    // A repeated id replaces the earlier glyph yet still returns true, since the caller counts
    // lines, not distinct glyphs.
    font.glyphs[static_cast<uint32_t>(*id)] = glyph;
    return true;
}

void readKerning(const Line& line, BitmapFontFile& font) {
    auto first = line.number("first"), second = line.number("second"), amount = line.number("amount");
    if (!first || !second || !amount || *first < 0 || *second < 0)
        return;
    font.kernings[{static_cast<uint32_t>(*first), static_cast<uint32_t>(*second)}] =
        std::clamp(*amount, -kMaxFontPageSide, kMaxFontPageSide);
}

} // namespace

std::optional<BitmapFontFile> parseBitmapFont(std::string_view text, std::string* problem) {
    auto fail = [&](std::string why) -> std::optional<BitmapFontFile> {
        if (problem)
            *problem = std::move(why);
        return std::nullopt;
    };
    BitmapFontFile font;
    bool haveCommon = false;
    int pageCount = 0;
    std::optional<int> declaredChars;
    int charsRead = 0;
    size_t start = 0;
    // After the last line start becomes size + 1, which ends the loop. A final newline gives one
    // extra empty line, whose empty tag matches no reader.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        Line line;
        if (splitLine(text.substr(start, end - start), line)) {
            // A rejected common line leaves haveCommon false, so a later one may still be taken;
            // after a valid one, further common lines are ignored.
            if (line.tag == "common" && !haveCommon)
                haveCommon = readCommon(line, font, pageCount);
            else if (line.tag == "page" && haveCommon)
                readPage(line, font, pageCount);
            else if (line.tag == "chars" && !declaredChars)
                declaredChars = line.number("count");
            else if (line.tag == "char" && haveCommon)
                charsRead += readChar(line, font) ? 1 : 0;
            else if (line.tag == "kerning" && haveCommon)
                readKerning(line, font);
        }
        start = end + 1;
    }
    bool anyPage = false;
    for (const std::string& page : font.pages)
        anyPage = anyPage || !page.empty();
    if (!haveCommon)
        return fail("no valid common line");
    if (!anyPage)
        return fail("no valid page");
    // A file cut short still parses line by line; the count it declares shows what is gone.
    if (declaredChars && *declaredChars != charsRead)
        return fail(std::to_string(*declaredChars) + " characters declared, " + std::to_string(charsRead) +
                    " readable: the file is cut short or damaged");
    // Still needed after the count check, which passes when the file declares 0 characters or has
    // no chars line.
    if (font.glyphs.empty())
        return fail("no characters");
    return font;
}

} // namespace eng
