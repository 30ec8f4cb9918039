#pragma once
// The engine's date-time: 100-nanosecond ticks since 0001-01-01 00:00 with a kind (UTC, local
// or unspecified). Comparisons and arithmetic use the ticks alone; the kind is carried along.
// Local time is the device's current time zone as the C library knows it (TZ and the system's
// zone database).

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Culture.h"
#include "platform/engine/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// How a parse treats a time-zone mark ("Z" or an offset) in the text.
enum class DateTimeStyles {
    // A marked text is converted to local time (kind Local); an unmarked one is Unspecified.
    AdjustToLocal,
    // "Z" gives kind Utc, an offset gives the instant in local time (kind Local), no mark gives
    // Unspecified: what the round-trip form "o" wrote comes back with its kind.
    RoundtripKind,
};

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 end
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] log an error and give the zero date-time.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // A calendar date and clock time; components outside their ranges log an error and give
    // the zero date-time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UtcNow();
    static DateTime Now();  // the device's local clock, kind Local
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const {
        return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
    }
    Weekday DayOfWeek() const;
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // The same instant in UTC or in local time. Converting a Utc value to UTC (or a Local one
    // to local time) changes nothing; an Unspecified value is taken as local for ToUniversalTime
    // and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);
    // The local zone's offset from UTC at a UTC instant.
    static TimeSpan LocalUtcOffset(DateTime utc);

    // Results beyond the date-time range log an error and clamp to it.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMilliseconds(double milliseconds) const {
        return *this + TimeSpan::FromMilliseconds(milliseconds);
    }

    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // Standard forms: "d" short date, "D" long date, "t" short time, "T" long time,
    // "g" short date and short time, "G" short date and long time (the default), "f" and "F"
    // long date with short or long time, "o"/"O" round trip
    // ("yyyy-MM-ddTHH:mm:ss.fffffff" with "Z", the local offset or nothing by kind), "s"
    // sortable. Any other text is a custom pattern: yyyy yy MMMM MMM MM M dddd ddd dd d
    // HH H hh h mm m ss s f..fffffff F..FFFFFFF tt t K zzz zz z, ":" and "/" as the culture's
    // separators, 'quoted' or \escaped literals.
    std::string ToString(std::string_view format = "G",
                         const Culture& culture = Culture::Current()) const;

    // Reads the culture's date and time forms (short or long date, with or without a short or
    // long time and an AM/PM designator, or a time alone on today's date) and the ISO 8601
    // forms ("yyyy-MM-dd", with "T" or a space and a time, fractional seconds up to seven
    // digits, "Z" or an offset). White space around is allowed. On failure returns false and
    // leaves `result` unchanged.
    static bool TryParse(std::string_view text, DateTime& result,
                         const Culture& culture = Culture::Current(),
                         DateTimeStyles styles = DateTimeStyles::AdjustToLocal);

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
