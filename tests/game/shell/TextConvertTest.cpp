/*
 * Pins down the exact text that numbers and labels turn into, whatever locale the process has set.
 */
#include "game/shell/TextConvert.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(toText, IntegersInDecimal) {
    // INT_MIN is included because its magnitude does not fit in an int, so negating it first would
    // overflow.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {-42, "-42"}, {256000, "256000"}, {INT_MIN, "-2147483648"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(toText<int>(value), text);
}

TEST(toText, FloatsAsADefaultStreamPrintsThem) {
    // A default stream keeps six significant digits, so 1234567 becomes 1.23457e+06, and it turns
    // to exponents below 0.0001.
    const std::pair<float, const char*> cases[] = {{256000.0f, "256000"}, {0.5f, "0.5"},
                                                   {1.0f, "1"},           {-2.25f, "-2.25"},
                                                   {0.1f, "0.1"},         {1234567.0f, "1.23457e+06"},
                                                   {0.0001f, "0.0001"},   {0.00001f, "1e-05"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(toText<float>(value), text) << value;
}

TEST(toText, IgnoresTheGlobalLocale) {
    // Groups of three digits split by commas: a stream using this locale would print 1,234,567.
    struct Grouping : std::numpunct<char> {
        char do_thousands_sep() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale owns the facet and deletes it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    const std::string text = toText<int>(1234567);
    std::locale::global(previous);
    EXPECT_EQ(text, "1234567");
}

TEST(asLabelText, LeavesUtf8TextUnchanged) {
    EXPECT_EQ(asLabelText("恭喜获得钞票 500"), "恭喜获得钞票 500");
    EXPECT_EQ(asLabelText(""), "");
}

} // namespace
