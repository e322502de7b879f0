#include "game/shell/Progress.h"

#include "ShellFixture.h"
#include "game/shell/ProgressDump.h"

#include <ctime>

namespace {

using GameOpenInitTest = ShellFixture;

// The date `days` after 2014-03-07, through the C library's calendar arithmetic.
eng::Date daysAfterStart(int days) {
    std::tm t{};
    t.tm_year = 2014 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 7 + days;
    t.tm_hour = 12;
    std::mktime(&t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

int codeOf(const eng::Date& d) {
    return dayCodeOf(d.year, d.month, d.day);
}

TEST_F(GameOpenInitTest, FirstStartGivesTheDefaultsAndSavesEveryKey) {
    GameOpenInit();
    EXPECT_EQ(gun_openData[0], 2);
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(gun_openData[i], 0) << i;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(gun_zd[i], 20) << i;
        EXPECT_EQ(gun_mosunData[i], 1.0f) << i;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fly_openData[i], 0) << i;
        EXPECT_EQ(fay_mosunData[i], 1.0f) << i;
    }
    EXPECT_EQ(GameGun_Index, 0);
    EXPECT_EQ(GameEqul_Index, -1);
    EXPECT_EQ(GameMoney, 0);
    EXPECT_EQ(GameLevelSuf[0], 0);
    for (int i = 1; i < 17; ++i)
        EXPECT_EQ(GameLevelSuf[i], 1) << i;
    EXPECT_EQ(g_nPrizeSum, 3);
    EXPECT_EQ(g_EveryT, 1);
    EXPECT_EQ(g_SaveEverySum[0], 140307);
    EXPECT_EQ(GameDay[0], 2014);
    EXPECT_EQ(GameDay[1], 3);
    EXPECT_EQ(GameDay[2], 7);
    EXPECT_EQ(jl0, 400);
    EXPECT_EQ(jl4, 40);
    EXPECT_EQ(g_OperMode, 1);

    // The file holds exactly what is in memory, key for key.
    store().close();
    ASSERT_TRUE(store().open(storePath()));
    const auto entries = store().entries();
    const auto saved = members(progressEntries());
    EXPECT_EQ(entries.size(), saved.size());
    for (const auto& [key, value] : saved)
        EXPECT_TRUE(entries.count(key)) << key;
    EXPECT_EQ(store().getInt("g_SaveEverySum0"), 140307);
    EXPECT_EQ(store().getInt("GameEqul_Index"), -1);
}

TEST_F(GameOpenInitTest, SecondLaunchOnTheSameDayKeepsTheDay) {
    GameOpenInit();
    EveryDay[3][0] = 2;
    EveryDay[5][1] = 1;
    g_nPrizeSum = 1;
    g_SaveLianXuFur = 1;
    saveData();

    relaunch();
    EXPECT_EQ(EveryDay[3][0], 2);
    EXPECT_EQ(EveryDay[5][1], 1);
    EXPECT_EQ(g_nPrizeSum, 1);
    EXPECT_EQ(g_SaveLianXuFur, 1);
    EXPECT_EQ(g_EveryT, 1);
}

// A new day resets the daily values and records the day, across month and year ends.
TEST_F(GameOpenInitTest, NewDayResetsTheDailyValues) {
    struct Case {
        eng::Date first, next;
        int nextCode;
    };
    const Case cases[] = {
        {{2014, 3, 7}, {2014, 3, 8}, 140308},   {{2014, 1, 31}, {2014, 2, 1}, 140201},
        {{2014, 12, 31}, {2015, 1, 1}, 150101}, {{2016, 2, 28}, {2016, 2, 29}, 160229},
        {{1999, 12, 31}, {2000, 1, 1}, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nextCode);
        startFresh();
        eng::Calendar::instance().setFixedDate(c.first);
        GameOpenInit();
        EveryDay[4][0] = 9;
        EveryDay[0][1] = 2;
        g_nPrizeSum = 0;
        g_SaveLianXuFur = 1;
        saveData();

        eng::Calendar::instance().setFixedDate(c.next);
        relaunch();
        EXPECT_EQ(EveryDay[4][0], 0);
        EXPECT_EQ(EveryDay[0][1], 0);
        EXPECT_EQ(g_nPrizeSum, 3);
        EXPECT_EQ(g_SaveLianXuFur, 0);
        EXPECT_EQ(GameDay[0], c.next.year);
        EXPECT_EQ(GameDay[1], c.next.month);
        EXPECT_EQ(GameDay[2], c.next.day);
        EXPECT_EQ(g_EveryT, 2);
        EXPECT_EQ(g_SaveEverySum[1], c.nextCode);
        EXPECT_EQ(store().getInt("g_SaveEverySum1"), c.nextCode);
    }
}

TEST_F(GameOpenInitTest, ClockSetBackToASeenDayIsNoNewDay) {
    GameOpenInit(); // 2014-03-07
    setDate(2014, 3, 9);
    relaunch();
    EveryDay[6][0] = 1;
    g_nPrizeSum = 2;
    saveData();

    setDate(2014, 3, 7);
    relaunch();
    EXPECT_EQ(EveryDay[6][0], 1);
    EXPECT_EQ(g_nPrizeSum, 2);
    EXPECT_EQ(g_EveryT, 2);
    EXPECT_EQ(GameDay[1], 3);
    EXPECT_EQ(GameDay[2], 9);

    // A day never seen before is a new day even when it lies in the past.
    setDate(2014, 3, 8);
    relaunch();
    EXPECT_EQ(g_nPrizeSum, 3);
    EXPECT_EQ(g_EveryT, 3);
    EXPECT_EQ(GameDay[2], 8);
}

TEST_F(GameOpenInitTest, RingWrapsAtTheFortyEighthDay) {
    for (int day = 0; day < 47; ++day) {
        eng::Calendar::instance().setFixedDate(daysAfterStart(day));
        relaunch();
    }
    EXPECT_EQ(g_EveryT, 47);
    eng::Calendar::instance().setFixedDate(daysAfterStart(47));
    relaunch();
    EXPECT_EQ(g_SaveEverySum[47], codeOf(daysAfterStart(47)));
    EXPECT_EQ(g_EveryT, 0);
    EXPECT_EQ(g_SaveEverySum[48], 0);
    EXPECT_EQ(g_SaveEverySum[49], 0);

    eng::Calendar::instance().setFixedDate(daysAfterStart(48));
    relaunch();
    EXPECT_EQ(g_SaveEverySum[0], codeOf(daysAfterStart(48)));
    EXPECT_EQ(g_EveryT, 1);

    // Searched part is now positions 0 and 1: day 1 (position 1) is found, day 5 (position 5)
    // is forgotten and counts as new again.
    EXPECT_TRUE(getEveryLeat(codeOf(daysAfterStart(1))));
    EXPECT_FALSE(getEveryLeat(codeOf(daysAfterStart(5))));
    eng::Calendar::instance().setFixedDate(daysAfterStart(1));
    relaunch();
    EXPECT_EQ(g_EveryT, 1);
    eng::Calendar::instance().setFixedDate(daysAfterStart(5));
    relaunch();
    EXPECT_EQ(g_EveryT, 2);
    EXPECT_EQ(g_SaveEverySum[1], codeOf(daysAfterStart(5)));
}

TEST_F(GameOpenInitTest, LaunchDefaultsDoNotTouchStarsStatisticsOrWeights) {
    g_GameLevelStar[2] = 3;
    dead_npc = 40;
    jl5 = 11;
    GameOpenInit(); // empty store: nothing is read over them
    EXPECT_EQ(g_GameLevelStar[2], 3);
    EXPECT_EQ(dead_npc, 40);
    EXPECT_EQ(jl5, 11);
}

TEST(DayCode, IsYearMonthDayMinusTwentyMillion) {
    EXPECT_EQ(dayCodeOf(2014, 3, 7), 140307);
    EXPECT_EQ(dayCodeOf(2025, 12, 31), 251231);
}

} // namespace
