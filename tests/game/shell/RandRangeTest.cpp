/*
 * Checks the range helper built on lrand48: randRange draws one raw value, and randRangeOf turns
 * it into a float from a up to, but not including, b + 1. That is why cutting off the fraction of
 * a draw from 0 to 9 can give every integer, 9 included.
 */
#include "game/shell/RandRange.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

TEST(RandRange, FollowsTheLrand48Sequence) {
    eng::seedRandom(2024);
    long raws[8];
    for (long& raw : raws)
        raw = lrand48();
    // Seeding again rewinds the generator to the first of the eight values read above.
    eng::seedRandom(2024);
    for (long raw : raws)
        EXPECT_EQ(randRange(3.0f, 9.0f), randRangeOf(3.0f, 9.0f, raw));
}

TEST(RandRange, StaysInsideTheRangeForExtremeGeneratorValues) {
    const struct {
        float a, b;
    } ranges[] = {{0, 0}, {0, 9}, {1, 6}, {-5, 5}, {0, 99}, {100, 1000}, {0, 1e7f}, {-3e6f, 2e7f}};
    // lrand48 gives 0 to 2^31 - 1, so both ends and their neighbours are tried. The top value is
    // the delicate one: (2^31 - 1) / 2^31 rounds to 1 as a float, which would give b + 1.
    const long raws[] = {0, 1, 1L << 30, (1L << 31) - 2, (1L << 31) - 1};
    for (const auto& r : ranges) {
        for (long raw : raws) {
            const float v = randRangeOf(r.a, r.b, raw);
            EXPECT_GE(v, r.a) << r.a << ".." << r.b << " raw " << raw;
            EXPECT_LT(v, r.b + 1.0f) << r.a << ".." << r.b << " raw " << raw;
        }
        EXPECT_EQ(randRangeOf(r.a, r.b, 0), r.a);
    }
    EXPECT_EQ(static_cast<int>(randRangeOf(0, 1e7f, (1L << 31) - 1)), 10000000);
}

TEST(RandRange, TruncatedDrawsCoverEveryIntegerOfTheRange) {
    eng::seedRandom(7);
    std::array<int, 10> seen{};
    for (int i = 0; i < 5000; ++i) {
        const int n = static_cast<int>(randRange(0, 9));
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 9);
        ++seen[static_cast<size_t>(n)];
    }
    for (int count : seen)
        EXPECT_GT(count, 350); // 500 expected of each
}

} // namespace
