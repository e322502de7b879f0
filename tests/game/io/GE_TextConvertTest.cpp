/*
 * Checks that text conversion maps each byte to the character of the same number and back.
 */
#include "game/io/GE_TextConvert.h"

#include <gtest/gtest.h>

#include <string>

TEST(GE_TextConvert, ByteTextsRoundTrip) {
    std::string all;
    // Starts at 1 because a zero would end the text.
    for (int c = 1; c < 256; ++c)
        all.push_back(static_cast<char>(c));
    const std::wstring wide = GE_A2U(all.c_str());
    ASSERT_EQ(wide.size(), 255u);
    EXPECT_EQ(wide[0], L'\x01');
    EXPECT_EQ(wide[254], L'\u00FF'); // bytes are characters 0..255, never negative
    EXPECT_EQ(GE_U2A(wide.c_str()), all);
}

TEST(GE_TextConvert, WideCharactersKeepTheirLowByte) {
    // 0x4E2D keeps 0x2D. The literal is split because b would be read as another hex digit.
    EXPECT_EQ(GE_U2A(L"a\u4E2Db"), std::string("a\x2D"
                                               "b"));
    EXPECT_EQ(GE_U2A(L""), "");
    EXPECT_EQ(GE_U2A(nullptr), "");
    EXPECT_EQ(GE_A2U(nullptr), L"");
}
