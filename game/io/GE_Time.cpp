#include "game/io/GE_Time.h"

#include "engine/base/Clock.h"

#include <cmath>
#include <cstdint>

unsigned int GE_GetTime() {
    // Simulated frame times such as 969/60 s are not exact in binary and land a hair below
    // the whole millisecond; the small bias keeps frame n at exactly n * 1000 / 60 ms.
    const double milliseconds = std::floor(eng::currentClock().nowSeconds() * 1000.0 + 1e-6);
    if (milliseconds <= 0)
        return 0;
    // Taken modulo 2^32 on purpose: callers only ever subtract times as unsigned values.
    return static_cast<unsigned int>(static_cast<uint64_t>(milliseconds));
}
