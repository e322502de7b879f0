/*
 * Turns the XML text of an atlas into an AtlasDescription in two stages: the property list is
 * parsed into a tree, then the strings in it that hold points, sizes and rectangles go through a
 * small cursor-based reader. Errors are handled at two levels. A fault in the root, the metadata
 * or a picture's name refuses the whole atlas with a reason, while a fault in one frame drops that
 * frame silently. The metadata is read before the frames because their rectangles are checked
 * against the picture size it gives.
 */
#include "engine/assets/AtlasPlist.h"

#include "engine/assets/Plist.h"
#include "engine/files/FileUtils.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace eng {

namespace {

// A cursor over the brace notation.
struct BraceReader {
    std::string_view text;
    size_t pos = 0;

    void skipSpaces() {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
            ++pos;
    }
    // Consumes c only on a match; on failure the cursor has still moved past the spaces before it.
    bool expect(char c) {
        skipSpaces();
        if (pos >= text.size() || text[pos] != c)
            return false;
        ++pos;
        return true;
    }
    std::optional<float> number() {
        skipSpaces();
        const size_t start = pos;
        // Gathers every character a number could contain without checking their order; strtod
        // judges the result below.
        while (pos < text.size() &&
               (std::isdigit(static_cast<unsigned char>(text[pos])) || text[pos] == '-' || text[pos] == '+' ||
                text[pos] == '.' || text[pos] == 'e' || text[pos] == 'E'))
            ++pos;
        if (pos == start || pos - start > 32)
            return std::nullopt;
        const std::string digits(text.substr(start, pos - start));
        char* end = nullptr;
        const double value = std::strtod(digits.c_str(), &end);
        // strtod must use up the whole run: for "1-2" it stops after the 1, so the text is refused
        // instead of being read as 1. The 1e7 limit keeps absurd coordinates out of the later
        // sums.
        if (end != digits.c_str() + digits.size() || !std::isfinite(value) || std::fabs(value) > 1e7)
            return std::nullopt;
        return static_cast<float>(value);
    }
    std::optional<Vec2> pair() {
        if (!expect('{'))
            return std::nullopt;
        auto a = number();
        if (!a || !expect(','))
            return std::nullopt;
        auto b = number();
        if (!b || !expect('}'))
            return std::nullopt;
        return Vec2{*a, *b};
    }
    bool atEnd() {
        skipSpaces();
        return pos == text.size();
    }
};

std::optional<Size> parseSize(std::string_view text) {
    // A size is written like a point, so "{64,32}" gives width 64 and height 32. Zero passes;
    // negative values do not.
    auto p = parsePlistPoint(text);
    if (!p || p->x < 0 || p->y < 0)
        return std::nullopt;
    return Size{p->x, p->y};
}

enum class PageName { None, Safe, Outside };

// Writes *name only for Safe, so a caller's string keeps its earlier value for None and Outside.
// An empty name counts as None.
PageName pageName(const PlistValue& dict, std::string* name) {
    const std::string* file = dict.findString("textureFileName");
    if (!file || file->empty())
        return PageName::None;
    if (!FileUtils::isSafeRelativeName(*file))
        return PageName::Outside;
    *name = *file;
    return PageName::Safe;
}

std::optional<AtlasFrame> readFrame(const std::string& name, const PlistValue& entry, Size textureSize) {
    if (!entry.isDict() || name.empty())
        return std::nullopt;
    std::string page;
    // Outside needs no case here, since parseAtlasPlist refuses the whole atlas for it before
    // reading any frame.
    if (pageName(entry, &page) == PageName::Safe)
        textureSize = {}; // checked against its own page when loaded
    const std::string* frameText = entry.findString("frame");
    if (!frameText)
        return std::nullopt;
    auto rect = parsePlistRect(*frameText);
    if (!rect || rect->size.width <= 0 || rect->size.height <= 0 || rect->origin.x < 0 || rect->origin.y < 0)
        return std::nullopt;
    AtlasFrame frame;
    frame.name = name;
    frame.rect = *rect;
    if (const PlistValue* rotated = entry.find("rotated");
        rotated && rotated->kind == PlistValue::Kind::Boolean)
        frame.rotated = rotated->boolean;
    // A rotated frame covers its height across and its width down in the picture.
    const float across = frame.rotated ? rect->size.height : rect->size.width;
    // A 30 x 50 frame at x 480 of a 512-wide picture ends at 510 and fits; rotated, it covers 50
    // across, ends at 530 and is left out.
    const float down = frame.rotated ? rect->size.width : rect->size.height;
    // A width of zero means the size is unknown or belongs to another page, and the bounds check
    // is skipped.
    if (textureSize.width > 0 &&
        (rect->origin.x + across > textureSize.width || rect->origin.y + down > textureSize.height))
        return std::nullopt;
    // A missing offset keeps the default, but a malformed one drops the frame, as does a malformed
    // sourceSize.
    if (const std::string* offset = entry.findString("offset")) {
        auto value = parsePlistPoint(*offset);
        if (!value)
            return std::nullopt;
        frame.offset = *value;
    }
    frame.textureFileName = std::move(page);
    // Without a sourceSize the frame counts as untrimmed, its original size being that of its
    // rectangle.
    frame.sourceSize = rect->size;
    if (const std::string* source = entry.findString("sourceSize")) {
        auto value = parseSize(*source);
        if (!value)
            return std::nullopt;
        frame.sourceSize = *value;
    }
    return frame;
}

} // namespace

std::optional<Vec2> parsePlistPoint(std::string_view text) {
    BraceReader reader{text};
    auto p = reader.pair();
    // Text left over after the closing brace makes the whole string invalid, so "{1,2}x" gives
    // nothing.
    if (!p || !reader.atEnd())
        return std::nullopt;
    return p;
}

std::optional<Rect> parsePlistRect(std::string_view text) {
    BraceReader reader{text};
    if (!reader.expect('{'))
        return std::nullopt;
    auto origin = reader.pair();
    if (!origin || !reader.expect(','))
        return std::nullopt;
    auto size = reader.pair();
    if (!size || !reader.expect('}') || !reader.atEnd())
        return std::nullopt;
    // Signs are not checked here; readFrame demands a positive size and an origin that is not
    // negative.
    return Rect{*origin, Size{size->x, size->y}};
}

std::optional<AtlasDescription> parseAtlasPlist(std::string_view xml, std::string* problem) {
    auto fail = [&](const char* why) -> std::optional<AtlasDescription> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    auto root = parsePlist(xml);
    if (!root || !root->isDict())
        return fail("not a property list");
    const PlistValue* frames = root->find("frames");
    if (!frames || !frames->isDict())
        return fail("no frames");
    AtlasDescription atlas;
    if (const PlistValue* metadata = root->find("metadata"); metadata && metadata->isDict()) {
        // Without this key the format stays at the 2 that AtlasDescription starts with, so only a
        // wrong kind or number is refused.
        if (const PlistValue* format = metadata->find("format")) {
            if (format->kind != PlistValue::Kind::Integer)
                return fail("the format is not a number");
            atlas.format = static_cast<int>(format->integer);
        }
        if (pageName(*metadata, &atlas.textureFileName) == PageName::Outside)
            return fail("its picture is named outside the pack");
        if (const std::string* size = metadata->findString("size")) {
            auto value = parseSize(*size);
            if (!value)
                return fail("the picture size is malformed");
            atlas.textureSize = *value;
        }
    }
    if (atlas.format != 1 && atlas.format != 2)
        return fail("a format other than 1 or 2");
    std::string ignored;
    for (const PlistValue& entry : frames->children)
        if (entry.isDict() && pageName(entry, &ignored) == PageName::Outside)
            return fail("a frame's picture is named outside the pack");
    // keys[i] names children[i], so the two lists are walked by one index. An atlas whose frames
    // are all dropped is still returned, with an empty list.
    for (size_t i = 0; i < frames->keys.size(); ++i)
        if (auto frame = readFrame(frames->keys[i], frames->children[i], atlas.textureSize))
            atlas.frames.push_back(std::move(*frame));
    return atlas;
}

} // namespace eng
