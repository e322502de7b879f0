/*
 * Pins the text table g_sMessage: the blanks that pad some texts, the indices that hold no text,
 * how the service lines are put together, and a sample of exact wordings. The tests only read the
 * table, so they need no set-up and can run in any order.
 */
#include "game/shell/GameMessages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GameMessages, KeepTheirBlanks) {
    const std::string quit = g_sMessage[11];
    // Positions count bytes and a blank is one byte, so 15 means exactly fifteen blanks before the
    // text.
    EXPECT_EQ(quit.find_first_not_of(' '), 15u);
    EXPECT_EQ(quit.substr(15), "是否确认退出游戏");
    for (int i : {28, 29, 30}) {
        const std::string text = g_sMessage[i];
        ASSERT_FALSE(text.empty()) << i;
        EXPECT_EQ(text.back(), ' ') << i;
        EXPECT_NE(text[text.size() - 2], ' ') << i;
    }
    EXPECT_STREQ(g_sMessage[28], "恭喜获得钞票 ");
}

TEST(GameMessages, UnlistedAndTrailingEntriesAreEmpty) {
    for (int i : {31, 32, 44, 54, 55, 56, 57, 58, 59})
        EXPECT_STREQ(g_sMessage[i], "") << i;
    // The two loops together settle indices 0 to 59: 31, 32 and 44 are gaps among the texts, and
    // 54 to 59 are the empty tail.
    for (int i = 0; i <= 53; ++i) {
        if (i != 31 && i != 32 && i != 44) {
            EXPECT_STRNE(g_sMessage[i], "") << i;
        }
    }
}

TEST(GameMessages, ServiceLinesJoinLabelAndSetting) {
    EXPECT_EQ(std::string(g_sMessage[50]), std::string("客服电话： ") + kServicePhone);
    EXPECT_EQ(std::string(g_sMessage[51]), std::string("客服邮箱：  ") + kServiceMail);
    EXPECT_EQ(std::string(g_sMessage[52]), std::string("客服QQ： ") + kServiceQQ);
}

TEST(GameMessages, SelectedTexts) {
    const std::pair<int, const char*> cases[] = {{0, "获得急救包3个"},
                                                 {9, "获得Barret"},
                                                 {22, "是否愿意花费3000钞票购买此装备"},
                                                 {26, "立即拥有此武器仅需钞票"},
                                                 {45, "立即拥有此武器仅需钞票"},
                                                 {47, "成功领取钞票"},
                                                 {48, "武器耐久为0，武器已损坏。是否修复武器？仅需钞票"},
                                                 {40, "历史最高:"}};
    for (const auto& [index, text] : cases)
        EXPECT_STREQ(g_sMessage[index], text) << index;
}

} // namespace
