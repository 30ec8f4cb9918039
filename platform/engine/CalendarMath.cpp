/*
 * Converts between civil dates and day numbers by way of std::chrono's calendar types. Chrono
 * counts days from 1970-01-01, so both directions shift by the same constant. DateTime rests its
 * date parts on these functions.
 */
#include "platform/engine/CalendarMath.h"

#include <chrono>

namespace engine::calendar {
namespace {

// Days from 0001-01-01 to 1970-01-01, the origin of std::chrono's day count.
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;

}  // namespace

bool IsLeapYear(int year) { return std::chrono::year(year).is_leap(); }

int DaysInMonth(int year, int month) {
    // The 0 makes IsValidDate refuse every day of a bad month, as no day is both at least 1 and at
    // most 0.
    if (month < 1 || month > 12) return 0;
    const auto last = std::chrono::year_month_day_last(
        std::chrono::year(year), std::chrono::month_day_last(std::chrono::month(month)));
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

std::int64_t DayNumber(CivilDate date) {
    const std::chrono::sys_days days = std::chrono::year_month_day(
        std::chrono::year(date.year), std::chrono::month(static_cast<unsigned>(date.month)),
        std::chrono::day(static_cast<unsigned>(date.day)));
    // For 0001-01-01 chrono counts -719162, giving day 0; for 1970-01-01 it counts 0, giving
    // 719162.
    return days.time_since_epoch().count() + DaysBeforeUnixEpoch;
}

CivilDate DateOfDayNumber(std::int64_t dayNumber) {
    const std::chrono::year_month_day date{std::chrono::sys_days(
        std::chrono::days(dayNumber - DaysBeforeUnixEpoch))};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace engine::calendar
