/*
 * Turns calendar dates into day counts, so that comparing and subtracting them needs no month or
 * leap-year rules here.
 */
#include "game/rewards/LoginDays.h"

#include "game/shell/Progress.h"

#include <chrono>

namespace {

// Needs a valid date; for a month outside 1..12 the converted value is unspecified. That is why
// validity is tested before isAfter below.
std::chrono::sys_days daysOf(const eng::Date& date) {
    using namespace std::chrono;
    return sys_days{year{date.year} / month{static_cast<unsigned>(date.month)} /
                    day{static_cast<unsigned>(date.day)}};
}

bool isAfter(const eng::Date& a, const eng::Date& b) {
    return daysOf(a) > daysOf(b);
}

} // namespace

std::optional<eng::Date> lastLoginDate(const SavedProgress& progress, const eng::Date& today) {
    if (progress.loginYear > 0) {
        const eng::Date saved{progress.loginYear, progress.loginMonth, progress.loginDay};
        return eng::isValidDate(saved) ? std::optional(saved) : std::nullopt;
    }
    // The 29th of February is found in the latest leap year, at most eight years back.
    for (int year = today.year; year > today.year - 9; --year) {
        // If today is 1 March, a saved 31 December lies ahead in this year, so last year's is
        // returned.
        const eng::Date candidate{year, progress.loginMonth, progress.loginDay};
        if (eng::isValidDate(candidate) && !isAfter(candidate, today))
            return candidate;
    }
    return std::nullopt;
}

int daysBetween(const eng::Date& from, const eng::Date& to) {
    return static_cast<int>((daysOf(to) - daysOf(from)).count());
}
