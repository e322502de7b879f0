/*
 * Validates and parses calendar dates and tells today's date, taken from fixed_ when that is set
 * and otherwise from the system clock in local time.
 */
#include "engine/base/Calendar.h"

#include <charconv>
#include <ctime>

namespace eng {

bool isValidDate(const Date& d) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1)
        return false;
    // 2024 and 2000 are leap years, 1900 is not.
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    const int days = kDays[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
    return d.day <= days;
}

static bool parseField(std::string_view text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole field must be digits: "1x" parses as 1 but stops early and is refused.
    return ec == std::errc() && ptr == text.data() + text.size();
}

std::optional<Date> parseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    Date d;
    if (!parseField(text.substr(0, 4), d.year) || !parseField(text.substr(5, 2), d.month) ||
        !parseField(text.substr(8, 2), d.day) || !isValidDate(d))
        return std::nullopt;
    return d;
}

Calendar& Calendar::instance() {
    static Calendar calendar;
    return calendar;
}

Date Calendar::today() const {
    if (fixed_)
        return *fixed_;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace eng
