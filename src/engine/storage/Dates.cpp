/*
 * Turns wall-clock times into local-time text of one fixed layout and back, in whole seconds, and
 * measures the time between two of them. Parse checks the shape of the text before it reads any
 * number, and then refuses days that the calendar lacks and fields out of range.
 */
#include "engine/storage/Dates.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <ctime>

namespace ironhold {
namespace {

using Clock = std::chrono::system_clock;

constexpr std::string_view pattern = "0000-00-00 00:00:00";
constexpr int calendarBaseYear = 1900;
// Well inside the clock's range, so that the difference of two dates cannot overflow either.
constexpr int firstYear = 1970;
constexpr int lastYear = 2200;

bool FitsPattern(std::string_view text) {
    // A 0 in the pattern accepts any digit, and other characters only themselves. Text of another
    // length is unequal as well.
    return std::ranges::equal(text, pattern,
                              [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

} // namespace

std::string Dates::Format(WallTime time) {
    const std::time_t seconds = Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + calendarBaseYear, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::optional<WallTime> Dates::Parse(std::string_view text) {
    if (!FitsPattern(text))
        return std::nullopt;
    // Relies on the checked shape. From "07:05" it takes 7, drops three characters and leaves
    // "05"; the minimum covers the last number, which no separator follows. As each call consumes
    // text, the calls must keep the pattern's order.
    const auto nextNumber = [&text] {
        int value = 0;
        const char* end = std::from_chars(text.data(), text.data() + text.size(), value).ptr;
        text.remove_prefix(std::min<std::size_t>(end - text.data() + 1, text.size()));
        return value;
    };
    const int year = nextNumber();
    const int month = nextNumber();
    std::tm local{};
    // A tm counts years from 1900 and months from 0, so 1970 becomes 70 and January 0.
    local.tm_year = year - calendarBaseYear;
    local.tm_mon = month - 1;
    local.tm_mday = nextNumber();
    local.tm_hour = nextNumber();
    local.tm_min = nextNumber();
    local.tm_sec = nextNumber();
    // Lets mktime find out whether summer time applies. A 0 would put summer dates an hour off.
    local.tm_isdst = -1;

    // Checked before mktime, which would quietly turn 30 February into a day in March.
    const bool dayExists = (std::chrono::year{year} / month / local.tm_mday).ok();
    if (!dayExists || year < firstYear || year > lastYear || local.tm_hour > 23 || local.tm_min > 59 ||
        local.tm_sec > 59)
        return std::nullopt;
    return Clock::from_time_t(std::mktime(&local));
}

std::string Dates::Now() {
    return Format(Time::WallNow());
}

WallTime Dates::ParseOrNow(std::string_view text) {
    return Parse(text).value_or(Time::WallNow());
}

double Dates::HoursBetween(WallTime from, WallTime to) {
    // Keeps fractions and the sign: 90 minutes give 1.5, or -1.5 if the later time comes first.
    return std::chrono::duration<double, std::chrono::hours::period>{to - from}.count();
}

double Dates::DaysBetween(WallTime from, WallTime to) {
    // A day is 24 hours here, so the same local time on the two sides of a clock change is not a
    // whole day apart.
    return std::chrono::duration<double, std::chrono::days::period>{to - from}.count();
}

} // namespace ironhold
