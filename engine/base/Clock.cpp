/*
 * Measures seconds from a steady clock that wall-clock changes don't move, and falls back to a
 * shared system clock when no other is installed.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace eng {

static int64_t steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

SystemClock::SystemClock() : startNanoseconds_(steadyNanoseconds()) {}

// The subtraction stays in integers, so a large epoch value costs no precision.
double SystemClock::nowSeconds() const { return (steadyNanoseconds() - startNanoseconds_) / 1e9; }

// Not owned: an installed clock must outlive its use; null restores the fallback.
static const Clock* g_current = nullptr;

const Clock& currentClock() {
    static const SystemClock fallback;
    return g_current ? *g_current : fallback;
}

void setCurrentClock(const Clock* clock) { g_current = clock; }

} // namespace eng
