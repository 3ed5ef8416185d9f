#pragma once

#include "engine/base/Time.h"

#include <optional>
#include <string>
#include <string_view>

/// Dates as they are stored: "YYYY-MM-DD HH:MM:SS" in local time, whatever the language.
namespace ironhold::Dates {

std::string Format(WallTime time);
/// Nothing unless `text` is in exactly that form, and names a moment that the clock can hold.
std::optional<WallTime> Parse(std::string_view text);

/// The app's wall clock, formatted.
std::string Now();
/// An unreadable date counts as now.
WallTime ParseOrNow(std::string_view text);

/// With their fractions; negative when `to` comes first.
double HoursBetween(WallTime from, WallTime to);
double DaysBetween(WallTime from, WallTime to);

} // namespace ironhold::Dates
