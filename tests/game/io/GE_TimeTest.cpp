/*
 * Checks that GE_GetTime turns the current clock's seconds into whole milliseconds held in 32
 * unsigned bits.
 */
#include "game/io/GE_Time.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class FixedClock final : public eng::Clock {
public:
    explicit FixedClock(double seconds) : seconds_(seconds) {}
    double nowSeconds() const override { return seconds_; }

private:
    double seconds_;
};

TEST(GE_GetTime, SimulatedFramesGiveExactMilliseconds) {
    eng::SimulatedClock clock;
    eng::setCurrentClock(&clock);
    for (int64_t frame = 0; frame < 20000; ++frame) {
        // Multiplying first keeps the fraction until the final cut: frames 1, 2 and 3 give 16, 33
        // and 50.
        ASSERT_EQ(GE_GetTime(), static_cast<unsigned>(frame * 1000 / 60)) << "frame " << frame;
        clock.advanceFrame();
    }
    // The clock is a local, so it is unset before it goes out of scope.
    eng::setCurrentClock(nullptr);
}

TEST(GE_GetTime, WrapsAtThirtyTwoBits) {
    // 2^32 ms + 5 ms wraps to 5; the unsigned difference across the wrap stays right.
    const FixedClock before(4294967.290);
    const FixedClock after(4294967.301);
    eng::setCurrentClock(&before);
    const unsigned t0 = GE_GetTime();
    eng::setCurrentClock(&after);
    const unsigned t1 = GE_GetTime();
    eng::setCurrentClock(nullptr);
    EXPECT_EQ(t0, 4294967290u);
    EXPECT_EQ(t1, 5u);
    // Six milliseconds up to the wrap plus five after it make 11.
    EXPECT_EQ(t1 - t0, 11u);
}

} // namespace
