/*
 * Checks the engine's time, date and random sources, each of which can be pinned so that a run
 * repeats exactly. The clock and the calendar are replaced through shared state, so those tests
 * put the real source back before they end.
 */
#include "engine/base/Calendar.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, SimulatedFramesAreExactSixtieths) {
    eng::SimulatedClock clock;
    // 90 frames of a sixtieth are exactly 1500 ms; adding a rounded 17 ms each time would give
    // 1530.
    for (int i = 0; i < 90; ++i)
        clock.advanceFrame();
    EXPECT_EQ(clock.nowMilliseconds(), 1500);
    eng::setCurrentClock(&clock);
    EXPECT_EQ(eng::currentClock().nowMilliseconds(), 1500);
    // The clock is a local, so it must be withdrawn before it goes out of scope.
    eng::setCurrentClock(nullptr);
    EXPECT_NE(&eng::currentClock(), &clock);
}

TEST(Calendar, ParsesOnlyRealDates) {
    struct Case {
        const char* text;
        bool ok;
    };
    // 2024 is a leap year and 2023 is not, and April has 30 days; the later rows break the fixed
    // yyyy-mm-dd shape.
    for (const Case& c : {Case{"2026-12-22", true}, Case{"2024-02-29", true}, Case{"2023-02-29", false},
                          Case{"2026-13-01", false}, Case{"2026-04-31", false}, Case{"2026-1-01", false},
                          Case{"20261222", false}, Case{"", false}, Case{"2026-12-22x", false}})
        EXPECT_EQ(eng::parseDate(c.text).has_value(), c.ok) << c.text;
    EXPECT_EQ(*eng::parseDate("2000-01-31"), (eng::Date{2000, 1, 31}));
}

TEST(Calendar, FixedDateOverridesTheSystem) {
    eng::Calendar& calendar = eng::Calendar::instance();
    calendar.setFixedDate({2027, 1, 1});
    EXPECT_EQ(calendar.today(), (eng::Date{2027, 1, 1}));
    calendar.useSystemDate();
    EXPECT_TRUE(eng::isValidDate(calendar.today()));
}

TEST(Random, SameSeedSameSequence) {
    eng::seedRandom(42);
    const long a = eng::nextRandom(), b = eng::nextRandom();
    eng::seedRandom(42);
    EXPECT_EQ(eng::nextRandom(), a);
    EXPECT_EQ(eng::nextRandom(), b);
}

} // namespace
