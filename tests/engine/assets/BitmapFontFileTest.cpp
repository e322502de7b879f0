/*
 * Checks the parser of text bitmap fonts: what a good file yields, which char lines are dropped
 * singly, and which faults refuse the font. The cases share kHeader, two pages of 128 by 64, and
 * append their own lines to it. A bad glyph costs only itself, whereas a broken header, a bad page
 * or a char list that disagrees with its declared count yields no font.
 */
#include "engine/assets/BitmapFontFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace eng;

// The face name holds a space and charset is empty, so values must be split by quotes and not by
// blanks alone. There are no chars here, and without them the header is not a font.
const std::string kHeader = "info face=\"Arial Unicode\" size=26 bold=0 italic=0 charset=\"\" unicode=1\n"
                            "common lineHeight=32 base=26 scaleW=128 scaleH=64 pages=2 packed=0\n"
                            "page id=0 file=\"font_0.png\"\n"
                            "page id=1 file=\"font_1.png\"\n";

TEST(BitmapFontFile, ReadsCommonPagesCharsAndKernings) {
    // Mixes line endings, repeated blanks and a char without chnl, all of which must be accepted.
    // Glyph 29421 ends exactly in the page corner, 100 + 28 = 128 and 40 + 24 = 64, so touching
    // the edge is allowed. The space has no size but still has an advance.
    const std::string text = kHeader +
                             "chars count=3\r\n"
                             "char id=48 x=2 y=3 width=14 height=20 xoffset=1 yoffset=6 xadvance=15 "
                             "page=0 chnl=15\n"
                             "char id=29421   x=100 y=40 width=28 height=24 xoffset=-1 yoffset=2 "
                             "xadvance=27 page=1 chnl=15\n"
                             "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0\n"
                             "kernings count=1\n"
                             "kerning first=65 second=86 amount=-2\n";
    auto font = parseBitmapFont(text);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->lineHeight, 32);
    EXPECT_EQ(font->base, 26);
    EXPECT_EQ(font->pages, (std::vector<std::string>{"font_0.png", "font_1.png"}));
    ASSERT_EQ(font->glyphs.size(), 3u);
    const BitmapGlyph* zero = font->glyph('0');
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->x, 2);
    EXPECT_EQ(zero->y, 3);
    EXPECT_EQ(zero->width, 14);
    EXPECT_EQ(zero->yOffset, 6);
    EXPECT_EQ(zero->xAdvance, 15);
    const BitmapGlyph* han = font->glyph(29421); // 狙
    ASSERT_NE(han, nullptr);
    EXPECT_EQ(han->page, 1);
    EXPECT_EQ(han->xOffset, -1);
    // 65 and 86 are 'A' and 'V'. The pair is ordered, so the reverse finds no entry and gives 0.
    EXPECT_EQ(font->kerning('A', 'V'), -2);
    EXPECT_EQ(font->kerning('V', 'A'), 0);
}

// line is one char line without its line break, which the test adds; name becomes the test's
// suffix.
struct BadCharCase {
    const char* name;
    const char* line;
};

class BitmapFontBadChar : public ::testing::TestWithParam<BadCharCase> {};

TEST_P(BitmapFontBadChar, IsLeftOut) {
    // No "chars count" line is given, so the rule about declared counts plays no part here. Glyph
    // 65 is the good one that has to survive.
    auto font = parseBitmapFont(kHeader + "char id=65 x=0 y=0 width=4 height=4 xadvance=5 page=0\n" +
                                GetParam().line + "\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->glyphs.size(), 1u);
    EXPECT_NE(font->glyph('A'), nullptr);
}

// On the 128 by 64 pages, 120 + 10 = 130 is too wide and 60 + 10 = 70 too low. Only pages 0 and 1
// exist, so 7 is missing. 1114112 is 0x110000, one past the last Unicode code point. 99999999999
// does not fit in 32 bits and must not wrap into a plausible position. The open quote swallows the
// rest of its line.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitmapFontBadChar,
    ::testing::Values(BadCharCase{"outside_page", "char id=66 x=120 y=0 width=10 height=4 page=0"},
                      BadCharCase{"below_page", "char id=66 x=0 y=60 width=4 height=10 page=0"},
                      BadCharCase{"negative_size", "char id=66 x=0 y=0 width=-4 height=4 page=0"},
                      BadCharCase{"missing_page", "char id=66 x=0 y=0 width=4 height=4 page=7"},
                      BadCharCase{"not_a_number", "char id=66 x=zero y=0 width=4 height=4 page=0"},
                      BadCharCase{"overflowing", "char id=66 x=99999999999 y=0 width=4 height=4 page=0"},
                      BadCharCase{"beyond_unicode", "char id=1114112 x=0 y=0 width=4 height=4 page=0"},
                      BadCharCase{"no_id", "char x=0 y=0 width=4 height=4 page=0"},
                      BadCharCase{"open_quote", "char id=66 x=\"0 y=0 width=4 height=4 page=0"}),
    [](const auto& info) { return info.param.name; });

// text is a std::string because one case holds zero bytes, which would end a C string early.
struct BadFontCase {
    const char* name;
    std::string text;
};

class BitmapFontBadFile : public ::testing::TestWithParam<BadFontCase> {};

TEST_P(BitmapFontBadFile, IsNotAFont) {
    EXPECT_FALSE(parseBitmapFont(GetParam().text).has_value());
}

// The explicit length 7 keeps the two zero bytes of the binary case. A page id must lie below the
// declared number of pages, so id 3 with pages=1 fails. The last two cases disagree with "chars
// count" in both directions: a file cut inside its second char, and two chars where one is
// declared.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitmapFontBadFile,
    ::testing::Values(
        BadFontCase{"empty", ""}, BadFontCase{"binary", std::string("BMF\x03\x01\x00\x00", 7)},
        BadFontCase{"no_common", "page id=0 file=\"a.png\"\n"},
        BadFontCase{"no_page", "common lineHeight=32 base=26 scaleW=128 scaleH=64 pages=1\n"},
        BadFontCase{"zero_line_height",
                    "common lineHeight=0 base=0 scaleW=128 scaleH=64 pages=1\npage id=0 file=\"a.png\"\n"},
        BadFontCase{"huge_page",
                    "common lineHeight=9 scaleW=100000 scaleH=64 pages=1\npage id=0 file=\"a.png\"\n"},
        BadFontCase{"page_escapes_folder",
                    "common lineHeight=9 scaleW=64 scaleH=64 pages=1\npage id=0 file=\"../x.png\"\n"},
        BadFontCase{"page_id_out_of_range",
                    "common lineHeight=9 scaleW=64 scaleH=64 pages=1\npage id=3 file=\"a.png\"\n"},
        BadFontCase{"no_chars", kHeader},
        BadFontCase{
            "cut_before_the_declared_chars",
            kHeader + "chars count=2\nchar id=65 x=0 y=0 width=4 height=4 xadvance=5 page=0\nchar id=66 x="},
        BadFontCase{"more_chars_than_declared",
                    kHeader + "chars count=1\nchar id=65 x=0 y=0 width=4 height=4 page=0\n"
                              "char id=66 x=0 y=0 width=4 height=4 page=0\n"}),
    [](const auto& info) { return info.param.name; });

} // namespace
