// The game's one random function. Every draw of the game goes through it, so a seeded run
// (the host's --seed) repeats exactly.
#pragma once

#include "engine/base/Random.h"

#include <cmath>

// randRange for a given raw generator value (a non-negative 31-bit number): a + (b + 1 - a) x u
// with u = raw / 2^31 in [0, 1). Kept apart so the bounds can be checked for any raw value.
inline float randRangeOf(float a, float b, long raw) {
    const double u = static_cast<double>(raw) / 2147483648.0;
    const float top = b + 1.0f;
    const float value = static_cast<float>(a + (static_cast<double>(top) - a) * u);
    // Rounding to float can land exactly on b + 1 for raw values near 2^31; that would make a
    // truncated draw one past b, so the result is kept just below it.
    if (top > a && value >= top)
        return std::nextafter(top, a);
    return value;
}

// A uniform float in [a, b + 1) from lrand48. Truncated toward zero it is a uniform integer
// from a to b inclusive.
inline float randRange(float a, float b) {
    return randRangeOf(a, b, eng::nextRandom());
}
