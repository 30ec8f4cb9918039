#pragma once
// Proleptic Gregorian calendar arithmetic on day numbers counted from 0001-01-01 (day 0),
// shared by the date-time type and its text forms.

#include <cstdint>

namespace engine::calendar {

bool IsLeapYear(int year);
// 0 for a month outside 1-12.
int DaysInMonth(int year, int month);
// Year 1-9999, month 1-12, day within the month.
bool IsValidDate(int year, int month, int day);

struct CivilDate {
    int year;
    int month;
    int day;
};

// The date must be valid.
std::int64_t DayNumber(CivilDate date);
CivilDate DateOfDayNumber(std::int64_t dayNumber);

}  // namespace engine::calendar
