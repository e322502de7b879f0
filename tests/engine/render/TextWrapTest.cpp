/*
 * Checks how text is broken into lines for a box width, and how the UTF-8 it starts from is
 * decoded. wrapped() decodes the text, lets wrapText() measure it with advance() and turns the
 * resulting ranges back into strings that can be compared.
 */
#include "engine/render/TextWrap.h"
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace eng;

// Every character 10 wide, Chinese ones 20, so widths are easy to follow.
float advance(char32_t, char32_t cp) {
    // The test that sets the width also marks the characters a line may break beside.
    return breaksAnywhere(cp) ? 20.0f : 10.0f;
}

std::vector<std::string> wrapped(const std::string& utf8, float width) {
    const std::u32string text = decodeUtf8(utf8);
    std::vector<std::string> out;
    for (const TextLine& line : wrapText(text, width, advance)) {
        std::string s;
        // begin and end count code points, not bytes, so they index the decoded text.
        for (size_t i = line.begin; i < line.end; ++i) {
            const char32_t cp = text[i];
            // Back to UTF-8 for readable expectations.
            if (cp < 0x80) {
                s += static_cast<char>(cp);
            } else {
                // The three-byte form holds for U+0800 to U+FFFF, so cases must keep to that range
                // and ASCII. U+72D9, for example, becomes E7 8B 99.
                s += static_cast<char>(0xE0 | (cp >> 12));
                s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                s += static_cast<char>(0x80 | (cp & 0x3F));
            }
        }
        out.push_back(s);
    }
    return out;
}

struct WrapCase {
    const char* name;
    std::string text;
    // Zero means no box, so the text stays on one line.
    float width;
    std::vector<std::string> lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksLinesAsTheBoxAllows) {
    EXPECT_EQ(wrapped(GetParam().text, GetParam().width), GetParam().lines);
}

// A line may fill the box exactly: four characters of 20 fit in 80. "HP满" takes 40 of 50 and the
// next character would need 60. At width 5 nothing fits, yet each line still takes one character,
// without which wrapping could not advance.
INSTANTIATE_TEST_SUITE_P(Cases, Wrapping,
                         ::testing::Values(
                             // 20 points a character: four fit in 80.
                             WrapCase{"chinese_any_two", "成功领取钞票一万", 80, {"成功领取", "钞票一万"}},
                             WrapCase{"chinese_uneven", "当前得分历史最高", 100, {"当前得分历", "史最高"}},
                             WrapCase{"latin_at_spaces", "fire at will now", 100, {"fire at", "will now"}},
                             WrapCase{"long_word_by_character", "abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
                             WrapCase{"mixed_breaks_before_chinese", "HP满了", 50, {"HP满", "了"}},
                             WrapCase{"newlines_kept", "ab\n\ncd", 100, {"ab", "", "cd"}},
                             WrapCase{"no_box", "one two three", 0, {"one two three"}},
                             WrapCase{"spaces_at_break_dropped", "ab    cd", 30, {"ab", "cd"}},
                             WrapCase{"one_wide_character_per_line", "狙击", 5, {"狙", "击"}}),
                         [](const auto& info) { return info.param.name; });

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
    EXPECT_EQ(decodeUtf8("a\xE7\x8B\x99"), (std::u32string{U'a', 0x72D9}));
    // A sequence cut short gives one replacement for each of its bytes.
    EXPECT_EQ(decodeUtf8("\xE7\x8B"), (std::u32string{kReplacementCharacter, kReplacementCharacter}));
    // These bytes would spell '/' in two bytes where one is enough, a form UTF-8 forbids.
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), (std::u32string{kReplacementCharacter, kReplacementCharacter}));
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80").front(), kReplacementCharacter);     // a surrogate
    EXPECT_EQ(decodeUtf8("\xF4\x90\x80\x80").front(), kReplacementCharacter); // past U+10FFFF
}

} // namespace
