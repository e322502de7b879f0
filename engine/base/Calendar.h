// The local date the game sees: the system's, or a fixed one a host sets (--date), so that
// day roll-overs and login streaks can be tested.
#pragma once

#include <optional>
#include <string_view>

namespace eng {

struct Date {
    int year = 1970, month = 1, day = 1;
    bool operator==(const Date&) const = default;
};

// Parses "YYYY-MM-DD" and checks that the day exists in that month.
std::optional<Date> parseDate(std::string_view text);
bool isValidDate(const Date& date);

class Calendar {
public:
    static Calendar& instance();

    Date today() const;
    void setFixedDate(const Date& date) { fixed_ = date; }
    void useSystemDate() { fixed_.reset(); }
    bool isFixed() const { return fixed_.has_value(); }

private:
    std::optional<Date> fixed_;
};

} // namespace eng
