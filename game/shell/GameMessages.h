// The game's message texts, selected by index. One table for every screen, so a text reads the
// same wherever it appears. Some entries keep leading or trailing blanks on purpose: they pad
// the dialog text or separate it from the number that follows.
#pragma once

#include "game/shell/ServiceInfo.h"

#include <array>
#include <cstddef>

namespace message_detail {

// Joins two string literals at compile time, so the service lines need no start-up code.
template <std::size_t N, std::size_t M>
constexpr std::array<char, N + M - 1> join(const char (&a)[N], const char (&b)[M]) {
    // N and M count each literal's terminating zero, and the result needs only one: "ab" (3) and
    // "cd" (3) give 5. The braces matter, since before C++20 a constexpr function may not leave a
    // variable uninitialised.
    std::array<char, N + M - 1> out{};
    // Stops one short of N to leave out the first literal's terminator.
    for (std::size_t i = 0; i + 1 < N; ++i)
        out[i] = a[i];
    // Starts at N - 1, where that terminator would have stood, and copies all M characters. The
    // second literal's own zero lands in the last slot, which lets data() serve as a C string.
    for (std::size_t i = 0; i < M; ++i)
        out[N - 1 + i] = b[i];
    return out;
}

// These arrays must outlive the table below, which stores only pointers into them; at namespace
// scope they last for the whole run. Sizes are counted in bytes, so multi-byte Chinese characters
// need no special care.
inline constexpr auto kServicePhoneLine = join("客服电话： ", kServicePhone);
inline constexpr auto kServiceMailLine = join("客服邮箱：  ", kServiceMail);
inline constexpr auto kServiceQQLine = join("客服QQ： ", kServiceQQ);

} // namespace message_detail

// A 61st entry would fail to compile, but a missing one would leave a null pointer at the end, so
// unused slots hold an empty string instead.
inline constexpr int kMessageCount = 60;

// Entries are found by position, so inserting or deleting one shifts the texts after it; reuse an
// empty slot instead. Entry 43 is a single text made of two adjacent literals, and a comma between
// them would move everything from 44 on. Entries 12-21 are ten weapon questions and 22-25 four
// equipment questions, with their prices written into the text, so a price changed elsewhere has
// to be changed here too.
inline constexpr const char* g_sMessage[kMessageCount] = {
    "获得急救包3个",                             // 0
    "获得通用战术背心",                          // 1
    "获得通用战术套装",                          // 2
    "获得军用战术套装",                          // 3
    "获得合金战术套装",                          // 4
    "获得VSS",                                   // 5
    "获得AK107",                                 // 6
    "获得AWM",                                   // 7
    "获得DSR-1",                                 // 8
    "获得Barret",                                // 9
    "是否花费10000钞票获得一次抽奖机会",         // 10
    "               是否确认退出游戏",           // 11
    "是否愿意花费0钞票购买此武器",               // 12
    "是否愿意花费10000钞票购买此武器",           // 13
    "是否愿意花费50000钞票购买此武器",           // 14
    "是否愿意花费0钞票购买此武器",               // 15
    "是否愿意花费80000钞票购买此武器",           // 16
    "是否愿意花费90000钞票购买此武器",           // 17
    "是否愿意花费100000钞票购买此武器",          // 18
    "是否愿意花费0钞票购买此武器",               // 19
    "是否愿意花费150000钞票购买此武器",          // 20
    "是否愿意花费200000钞票购买此武器",          // 21
    "是否愿意花费3000钞票购买此装备",            // 22
    "是否愿意花费5000钞票购买此装备",            // 23
    "是否愿意花费7000钞票购买此装备",            // 24
    "是否愿意花费10000钞票购买此装备",           // 25
    "立即拥有此武器仅需钞票",                    // 26
    "上个场景成功挑战1星难度后才开启本场景哦！", // 27
    "恭喜获得钞票 ",                             // 28
    "达到所需星数才可解锁 ",                     // 29
    "开奖以后才能退出 ",                         // 30
    "",                                          // 31
    "",                                          // 32
    "金券不足",                                  // 33
    "点击敌人进入狙击视角",                      // 34
    "晃动手机，使用重力感应控制狙镜",            // 35
    "按下呼吸按钮控制晃动幅度",                  // 36
    "瞄准之后按下射击按钮击毙敌人",              // 37
    "触摸非按键区域退出狙击视角",                // 38
    "好了快来试试吧",                            // 39
    "历史最高:",                                 // 40
    "当前得分:",                                 // 41
    "最佳成绩:",                                 // 42
    "更新内容：1、新增无尽模式，小伙伴们可以更爽快的战斗了！2、新增游戏分享，赶快给你的小伙伴们分享你的光辉战"
    "绩吧！",                                          // 43
    "",                                                // 44
    "立即拥有此武器仅需钞票",                          // 45
    "滑动触控区域，控制准星瞄准",                      // 46
    "成功领取钞票",                                    // 47
    "武器耐久为0，武器已损坏。是否修复武器？仅需钞票", // 48
    "除以下联系方式，其他均无法解决您的问题",          // 49
    message_detail::kServicePhoneLine.data(),          // 50
    message_detail::kServiceMailLine.data(),           // 51
    message_detail::kServiceQQLine.data(),             // 52
    "我们将在第一时间为您解决所有问题",                // 53
    "",                                                // 54
    "",                                                // 55
    "",                                                // 56
    "",                                                // 57
    "",                                                // 58
    "",                                                // 59
};
