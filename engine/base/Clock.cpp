#include "engine/base/Clock.h"

#include <chrono>

namespace eng {

static int64_t steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

SystemClock::SystemClock() : startNanoseconds_(steadyNanoseconds()) {}

double SystemClock::nowSeconds() const { return (steadyNanoseconds() - startNanoseconds_) / 1e9; }

} // namespace eng
