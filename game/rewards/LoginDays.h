// The calendar the login streak counts in: the date of the last visit and how many days lie
// between two dates, across month and year ends and leap days.
#pragma once

#include "engine/base/Calendar.h"

#include <optional>

struct SavedProgress;

// The date of the last login-reward visit (loginYear, loginMonth, loginDay). A store from
// before the year was saved holds 0 for it: the month and day are then taken as the latest such
// date not after `today`. Empty when no valid date is saved.
std::optional<eng::Date> lastLoginDate(const SavedProgress& progress, const eng::Date& today);

// Whole days from `from` to `to`: 1 for consecutive dates, negative when `to` comes first.
int daysBetween(const eng::Date& from, const eng::Date& to);
