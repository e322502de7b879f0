/*
 * Starts the game repeatedly against a real store under a fixed calendar date, and checks what
 * each start sets, keeps or resets. A test changes progress in memory, saves it, moves the date if
 * it wants a new day and relaunches. Whether a day is new depends on a ring of day codes: a start
 * looks for today's code among those recorded, and only if it is absent are the daily values reset
 * and the code added. The save must come before the relaunch, since the next start takes its
 * values from the store.
 */
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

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
    // The day may run far past the end of March; mktime carries it over. With days at 47 this is
    // March 54, which becomes April 23.
    t.tm_mday = 7 + days;
    // Noon leaves room on both sides, so an hour's shift for summer time cannot move the date.
    t.tm_hour = 12;
    std::mktime(&t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

int codeOf(const eng::Date& d) {
    return dayCodeOf(d.year, d.month, d.day);
}

TEST_F(GameOpenInitTest, FirstStartGivesTheDefaultsAndSavesEveryKey) {
    GameOpenInit(savedProgress(), runSettings());
    EXPECT_EQ(savedProgress().gunOwnership[0], 2);
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(savedProgress().gunOwnership[i], 0) << i;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(savedProgress().bullets[i], 20) << i;
        EXPECT_EQ(savedProgress().gunCondition[i], 1.0f) << i;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(savedProgress().equipmentOwnership[i], 0) << i;
        EXPECT_EQ(savedProgress().equipmentCondition[i], 1.0f) << i;
    }
    EXPECT_EQ(savedProgress().carriedGun, 0);
    EXPECT_EQ(savedProgress().wornEquipment, -1);
    EXPECT_EQ(savedProgress().money, 0);
    EXPECT_EQ(savedProgress().levelLocked[0], 0);
    for (int i = 1; i < 17; ++i)
        EXPECT_EQ(savedProgress().levelLocked[i], 1) << i;
    EXPECT_EQ(savedProgress().lotteryDraws, 3);
    // The first day was recorded at position 0, so the next one goes to position 1.
    EXPECT_EQ(savedProgress().dayRingNext, 1);
    EXPECT_EQ(savedProgress().visitedDays[0], 140307);
    EXPECT_EQ(savedProgress().lastNewDay[0], 2014);
    EXPECT_EQ(savedProgress().lastNewDay[1], 3);
    EXPECT_EQ(savedProgress().lastNewDay[2], 7);
    EXPECT_EQ(savedProgress().lotteryWeights[0], 400);
    EXPECT_EQ(savedProgress().lotteryWeights[4], 40);
    EXPECT_EQ(savedProgress().aimMode, 1);

    // The file holds exactly what is in memory, key for key.
    store().close();
    ASSERT_TRUE(store().open(storePath()));
    const auto entries = store().entries();
    const auto saved = members(progressEntries(savedProgress()));
    // Equal sizes together with every key being found mean that the two key sets match, with no
    // stray key in the file.
    EXPECT_EQ(entries.size(), saved.size());
    for (const auto& [key, value] : saved)
        EXPECT_TRUE(entries.count(key)) << key;
    EXPECT_EQ(store().getInt("g_SaveEverySum0"), 140307);
    EXPECT_EQ(store().getInt("GameEqul_Index"), -1);
}

TEST_F(GameOpenInitTest, SecondLaunchOnTheSameDayKeepsTheDay) {
    GameOpenInit(savedProgress(), runSettings());
    savedProgress().dailyTasks[3][0] = 2;
    savedProgress().dailyTasks[5][1] = 1;
    savedProgress().lotteryDraws = 1;
    savedProgress().loginRewardTaken = 1;
    saveData(savedProgress());

    relaunch();
    EXPECT_EQ(savedProgress().dailyTasks[3][0], 2);
    EXPECT_EQ(savedProgress().dailyTasks[5][1], 1);
    EXPECT_EQ(savedProgress().lotteryDraws, 1);
    EXPECT_EQ(savedProgress().loginRewardTaken, 1);
    // Still 1: a second start on the same day must not record the day again.
    EXPECT_EQ(savedProgress().dayRingNext, 1);
}

// A new day resets the daily values and records the day, across month and year ends.
TEST_F(GameOpenInitTest, NewDayResetsTheDailyValues) {
    struct Case {
        eng::Date first, next;
        int nextCode;
    };
    // Besides a plain next day, the cases cross a month end, a year end, a leap day and the turn
    // to 2000. There the code loses its leading zeros: 20000101 - 20000000 = 101.
    const Case cases[] = {
        {{2014, 3, 7}, {2014, 3, 8}, 140308},   {{2014, 1, 31}, {2014, 2, 1}, 140201},
        {{2014, 12, 31}, {2015, 1, 1}, 150101}, {{2016, 2, 28}, {2016, 2, 29}, 160229},
        {{1999, 12, 31}, {2000, 1, 1}, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nextCode);
        // Each case needs an empty ring, so that its first day takes position 0 and its next day
        // position 1.
        startFresh();
        eng::Calendar::instance().setFixedDate(c.first);
        GameOpenInit(savedProgress(), runSettings());
        savedProgress().dailyTasks[4][0] = 9;
        savedProgress().dailyTasks[0][1] = 2;
        savedProgress().lotteryDraws = 0;
        savedProgress().loginRewardTaken = 1;
        saveData(savedProgress());

        eng::Calendar::instance().setFixedDate(c.next);
        relaunch();
        EXPECT_EQ(savedProgress().dailyTasks[4][0], 0);
        EXPECT_EQ(savedProgress().dailyTasks[0][1], 0);
        EXPECT_EQ(savedProgress().lotteryDraws, 3);
        EXPECT_EQ(savedProgress().loginRewardTaken, 0);
        EXPECT_EQ(savedProgress().lastNewDay[0], c.next.year);
        EXPECT_EQ(savedProgress().lastNewDay[1], c.next.month);
        EXPECT_EQ(savedProgress().lastNewDay[2], c.next.day);
        EXPECT_EQ(savedProgress().dayRingNext, 2);
        EXPECT_EQ(savedProgress().visitedDays[1], c.nextCode);
        EXPECT_EQ(store().getInt("g_SaveEverySum1"), c.nextCode);
    }
}

TEST_F(GameOpenInitTest, ClockSetBackToASeenDayIsNoNewDay) {
    GameOpenInit(savedProgress(), runSettings()); // 2014-03-07
    // The 7th is at position 0 and the 9th goes to position 1, which leaves the 8th unseen.
    setDate(2014, 3, 9);
    relaunch();
    savedProgress().dailyTasks[6][0] = 1;
    savedProgress().lotteryDraws = 2;
    saveData(savedProgress());

    setDate(2014, 3, 7);
    relaunch();
    EXPECT_EQ(savedProgress().dailyTasks[6][0], 1);
    EXPECT_EQ(savedProgress().lotteryDraws, 2);
    EXPECT_EQ(savedProgress().dayRingNext, 2);
    // The last new day stays the 9th although the clock shows the 7th, because a day seen before
    // records nothing.
    EXPECT_EQ(savedProgress().lastNewDay[1], 3);
    EXPECT_EQ(savedProgress().lastNewDay[2], 9);

    // A day never seen before is a new day even when it lies in the past.
    setDate(2014, 3, 8);
    relaunch();
    EXPECT_EQ(savedProgress().lotteryDraws, 3);
    EXPECT_EQ(savedProgress().dayRingNext, 3);
    EXPECT_EQ(savedProgress().lastNewDay[2], 8);
}

TEST_F(GameOpenInitTest, RingWrapsAtTheFortyEighthDay) {
    // Days 0 to 46 fill positions 0 to 46, so the next free position is 47, the last one the ring
    // uses.
    for (int day = 0; day < 47; ++day) {
        eng::Calendar::instance().setFixedDate(daysAfterStart(day));
        relaunch();
    }
    EXPECT_EQ(savedProgress().dayRingNext, 47);
    eng::Calendar::instance().setFixedDate(daysAfterStart(47));
    relaunch();
    EXPECT_EQ(savedProgress().visitedDays[47], codeOf(daysAfterStart(47)));
    EXPECT_EQ(savedProgress().dayRingNext, 0);
    // The array is longer than the ring: positions 48 and 49 must stay untouched when it wraps.
    EXPECT_EQ(savedProgress().visitedDays[48], 0);
    EXPECT_EQ(savedProgress().visitedDays[49], 0);

    eng::Calendar::instance().setFixedDate(daysAfterStart(48));
    relaunch();
    EXPECT_EQ(savedProgress().visitedDays[0], codeOf(daysAfterStart(48)));
    EXPECT_EQ(savedProgress().dayRingNext, 1);

    // Searched part is now positions 0 and 1: day 1 (position 1) is found, day 5 (position 5)
    // is forgotten and counts as new again.
    EXPECT_TRUE(getEveryLeat(savedProgress(), codeOf(daysAfterStart(1))));
    EXPECT_FALSE(getEveryLeat(savedProgress(), codeOf(daysAfterStart(5))));
    eng::Calendar::instance().setFixedDate(daysAfterStart(1));
    relaunch();
    // Day 1 was found at position 1, where its code from before the wrap still stands, so the ring
    // does not move.
    EXPECT_EQ(savedProgress().dayRingNext, 1);
    eng::Calendar::instance().setFixedDate(daysAfterStart(5));
    relaunch();
    EXPECT_EQ(savedProgress().dayRingNext, 2);
    // Day 5 is written over day 1's code, the oldest entry left at that point.
    EXPECT_EQ(savedProgress().visitedDays[1], codeOf(daysAfterStart(5)));
}

TEST_F(GameOpenInitTest, LaunchDefaultsDoNotTouchStarsStatisticsOrWeights) {
    // Set before the first start, so a launch that gave these fields defaults would show up by
    // overwriting them.
    savedProgress().levelStars[2] = 3;
    savedProgress().kills = 40;
    savedProgress().lotteryWeights[5] = 11;
    GameOpenInit(savedProgress(), runSettings()); // empty store: nothing is read over them
    EXPECT_EQ(savedProgress().levelStars[2], 3);
    EXPECT_EQ(savedProgress().kills, 40);
    EXPECT_EQ(savedProgress().lotteryWeights[5], 11);
}

TEST(DayCode, IsYearMonthDayMinusTwentyMillion) {
    // The code is year * 10000 + month * 100 + day - 20000000: for this date 20140307 - 20000000 =
    // 140307.
    EXPECT_EQ(dayCodeOf(2014, 3, 7), 140307);
    EXPECT_EQ(dayCodeOf(2025, 12, 31), 251231);
}

} // namespace
