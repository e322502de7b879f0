/*
 * Checks how atlas property lists are parsed, from whole files down to single numbers in braces.
 * Small builders nest into each other: frameEntry() makes one frame, atlas() wraps frames with
 * metadata, and plist() adds the XML prolog and root, so a case spells out only what it breaks.
 * Two parameterised suites hold the main distinction: a malformed frame costs only that frame,
 * while a malformed file, or a page path that leaves the folder, costs the whole atlas. The last
 * tests call the property list and brace parsers directly.
 */
#include "engine/assets/AtlasPlist.h"
#include "engine/assets/Plist.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace eng;

// The body goes in unescaped, so callers pass finished XML, and may pass broken XML on purpose.
std::string plist(const std::string& body) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">)" +
           body + "</plist>";
}

// Makes an unrotated frame with zero offset. extra lands inside the frame's dict, after the
// standard keys.
std::string frameEntry(const std::string& name, const std::string& frame, const std::string& extra = "") {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + frame +
           "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>" + extra + "</dict>";
}

// The defaults describe a valid 64 by 32 page in format 2, so a test overrides just the argument
// it is about.
std::string atlas(const std::string& frames, const std::string& size = "{64,32}",
                  const std::string& format = "2", const std::string& picture = "page.png") {
    return plist("<dict><key>frames</key><dict>" + frames +
                 "</dict><key>metadata</key><dict><key>format</key><integer>" + format +
                 "</integer><key>textureFileName</key><string>" + picture +
                 "</string><key>size</key><string>" + size + "</string></dict></dict>");
}

TEST(AtlasPlist, ReadsFramesAndMetadata) {
    // The second frame is written by hand because frameEntry() fixes the offset and the rotated
    // flag. It also has a space inside its rect and no sourceColorRect, and both must be accepted.
    const std::string text =
        atlas(frameEntry("a.png", "{{0,0},{16,8}}",
                         "<key>sourceColorRect</key><string>{{0,0},{16,8}}</string>"
                         "<key>sourceSize</key><string>{16,8}</string>") +
              "<key>b.png</key><dict><key>frame</key><string>{{20, 2},{10,30}}</string><key>offset</key>"
              "<string>{1.5,-2}</string><key>rotated</key><true/><key>sourceSize</key><string>{14,34}</"
              "string></dict>");
    auto result = parseAtlasPlist(text);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->format, 2);
    EXPECT_EQ(result->textureFileName, "page.png");
    EXPECT_EQ(result->textureSize, (Size{64, 32}));
    ASSERT_EQ(result->frames.size(), 2u);
    EXPECT_EQ(result->frames[0].name, "a.png");
    EXPECT_EQ(result->frames[0].rect, (Rect{0, 0, 16, 8}));
    EXPECT_FALSE(result->frames[0].rotated);
    // A rotated frame keeps its size as written, 10 by 30; the sides are not swapped in the
    // result, and the flag alone tells that the page holds it turned.
    EXPECT_EQ(result->frames[1].rect, (Rect{20, 2, 10, 30}));
    EXPECT_TRUE(result->frames[1].rotated);
    EXPECT_EQ(result->frames[1].offset, (Vec2{1.5f, -2}));
    EXPECT_EQ(result->frames[1].sourceSize, (Size{14, 34}));
}

// A frame on a page of its own names that page; the metadata's size bounds only the first page.
TEST(AtlasPlist, AFrameMayLieOnAPageOfItsOwn) {
    // The second frame reaches 100 + 16 = 116 across and 40 + 8 = 48 down, past the 64 by 32 of
    // the metadata, so it would be dropped if it were measured against the first page.
    const std::string onPage = "<key>textureFileName</key><string>page_menu.png</string>";
    auto result = parseAtlasPlist(
        atlas(frameEntry("a.png", "{{0,0},{16,8}}") + frameEntry("b.png", "{{100,40},{16,8}}", onPage)));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->frames.size(), 2u);
    EXPECT_EQ(result->frames[0].textureFileName, "");
    EXPECT_EQ(result->frames[1].textureFileName, "page_menu.png");
    EXPECT_EQ(result->frames[1].rect, (Rect{100, 40, 16, 8}));
}

// name becomes the suffix of the generated test, so it must be unique and use only letters, digits
// and underscores. frame is a whole key and value pair, since some cases break the structure
// around the rect.
struct BadFrameCase {
    const char* name;
    std::string frame;
};

class AtlasBadFrame : public ::testing::TestWithParam<BadFrameCase> {};

// One broken frame is left out; its good neighbour still loads.
TEST_P(AtlasBadFrame, IsLeftOut) {
    // The good frame comes first, so the broken entry is met after something has already been
    // collected.
    auto result = parseAtlasPlist(atlas(frameEntry("good.png", "{{0,0},{4,4}}") + GetParam().frame));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->frames.size(), 1u);
    EXPECT_EQ(result->frames[0].name, "good.png");
}

// Against the 64 by 32 page, outside_page reaches 60 + 10 = 70. The rotated 40 by 8 frame would
// fit as written, but turned it needs 40 rows of 32, so only a check that swaps the sides rejects
// it. The nan case matters because comparisons with NaN are false, which lets it slip through a
// plain "is it too large" test. A bad offset drops the frame even though its rect is good.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtlasBadFrame,
    ::testing::Values(
        BadFrameCase{"outside_page", frameEntry("x.png", "{{60,0},{10,10}}")},
        BadFrameCase{"rotated_outside_page",
                     "<key>x.png</key><dict><key>frame</key><string>{{0,0},{40,8}}</string><key>rotated</key>"
                     "<true/></dict>"},
        BadFrameCase{"empty_size", frameEntry("x.png", "{{0,0},{0,5}}")},
        BadFrameCase{"negative_origin", frameEntry("x.png", "{{-1,0},{2,2}}")},
        BadFrameCase{"not_braces", frameEntry("x.png", "0,0,4,4")},
        BadFrameCase{"trailing_text", frameEntry("x.png", "{{0,0},{4,4}}x")},
        BadFrameCase{"huge_number", frameEntry("x.png", "{{0,0},{1e300,4}}")},
        BadFrameCase{"nan", frameEntry("x.png", "{{nan,0},{4,4}}")},
        BadFrameCase{"bad_offset", "<key>x.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
                                   "<key>offset</key><string>{a,b}</string></dict>"},
        BadFrameCase{"no_frame_key", "<key>x.png</key><dict><key>offset</key><string>{0,0}</string></dict>"},
        BadFrameCase{"not_a_dict", "<key>x.png</key><string>{{0,0},{4,4}}</string>"}),
    [](const auto& info) { return info.param.name; });

// The tags balance, so the XML stays well formed at any depth: 2 gives two opening tags, then two
// closing ones.
std::string nestedArrays(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "<array>";
    for (int i = 0; i < depth; ++i)
        s += "</array>";
    return s;
}

// Unlike BadFrameCase, text is the complete file, so a case can also break the prolog, the root or
// the metadata.
struct BadFileCase {
    const char* name;
    std::string text;
};

class AtlasBadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(AtlasBadFile, IsNotAnAtlas) {
    EXPECT_FALSE(parseAtlasPlist(GetParam().text).has_value());
}

// The cut at 300 characters falls inside the first frame's dict, after a complete rect, and even
// so nothing is salvaged. "ui/../../page.png" goes down one folder and up two, so it ends above
// the start although it does not begin with "..". In frame_page_outside the first frame is good,
// yet one frame's outside page refuses the whole atlas instead of just that frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtlasBadFile,
    ::testing::Values(BadFileCase{"empty", ""}, BadFileCase{"not_xml", "{{0,0},{1,1}}"},
                      BadFileCase{"truncated", atlas(frameEntry("a.png", "{{0,0},{4,4}}")).substr(0, 300)},
                      BadFileCase{"no_plist_root", "<dict><key>frames</key><dict/></dict>"},
                      BadFileCase{"no_frames", plist("<dict><key>metadata</key><dict/></dict>")},
                      BadFileCase{"frames_not_dict", plist("<dict><key>frames</key><array/></dict>")},
                      BadFileCase{"format_3", atlas(frameEntry("a.png", "{{0,0},{4,4}}"), "{64,32}", "3")},
                      BadFileCase{"key_without_value", plist("<dict><key>frames</key></dict>")},
                      BadFileCase{"value_without_key", plist("<dict><string>x</string></dict>")},
                      BadFileCase{"two_roots", plist("<dict/><dict/>")},
                      BadFileCase{"deep_nesting", plist(nestedArrays(40))},
                      BadFileCase{"absolute_picture", atlas(frameEntry("a.png", "{{0,0},{4,4}}"), "{64,32}",
                                                            "2", "/tmp/page.png")},
                      BadFileCase{"picture_climbs_out", atlas(frameEntry("a.png", "{{0,0},{4,4}}"), "{64,32}",
                                                              "2", "ui/../../page.png")},
                      BadFileCase{"frame_page_outside",
                                  atlas(frameEntry("a.png", "{{0,0},{4,4}}") +
                                        frameEntry("b.png", "{{0,0},{4,4}}",
                                                   "<key>textureFileName</key><string>../x.png</string>"))}),
    [](const auto& info) { return info.param.name; });

// The blanks around 42 are ignored, while the one inside "x y" belongs to the string. -1.5 is
// exact in binary, so comparing with == is sound.
TEST(Plist, ReadsScalarsArraysAndNestedDicts) {
    auto root =
        parsePlist(plist("<dict><key>n</key><integer> 42 </integer><key>r</key><real>-1.5</real>"
                         "<key>t</key><true/><key>list</key><array><string>a</string><string>b</string>"
                         "</array><key>inner</key><dict><key>s</key><string>x y</string></dict></dict>"));
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->isDict());
    EXPECT_EQ(root->find("n")->integer, 42);
    EXPECT_EQ(root->find("r")->real, -1.5);
    EXPECT_TRUE(root->find("t")->boolean);
    EXPECT_EQ(root->find("list")->children.size(), 2u);
    EXPECT_EQ(*root->find("inner")->findString("s"), "x y");
    EXPECT_EQ(root->find("absent"), nullptr);
}

// Blanks may stand around braces and commas, but the count of numbers and the closing braces must
// match exactly, and nothing may follow the last brace, not even a comma.
TEST(Plist, BraceNotation) {
    EXPECT_EQ(parsePlistPoint("{3,-4.5}"), (Vec2{3, -4.5f}));
    EXPECT_EQ(parsePlistRect(" { {1, 2} , {3,4} } "), (Rect{1, 2, 3, 4}));
    EXPECT_FALSE(parsePlistPoint("{3}"));
    EXPECT_FALSE(parsePlistRect("{{1,2},{3,4}"));
    EXPECT_FALSE(parsePlistRect("{{1,2},{3,4}},"));
}

} // namespace
