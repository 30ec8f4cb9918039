/*
 * Builds, converts and shifts date-times held as one tick count plus a kind. Calendar fields are
 * not stored: the ticks are divided into a day number, which the calendar functions turn into a
 * date. Constructors replace bad input with the zero value, while arithmetic and zone conversions
 * clamp to the range, so the ticks stay within 0 to MaxTicks. Zone conversions both rely on
 * LocalUtcOffset, which asks the C library.
 */
#include "platform/engine/DateTime.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "platform/engine/CalendarMath.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

// Takes 128 bits because a tick count plus or minus an extreme span can overflow 64; callers
// narrow only after this test.
bool InRange(__int128 ticks) { return ticks >= 0 && ticks <= DateTime::MaxTicks; }

std::int64_t ClampedTicks(__int128 ticks, const char* operation) {
    if (InRange(ticks)) return static_cast<std::int64_t>(ticks);
    Log::Error(fmt::format("DateTime.{}: the result lies beyond the date-time range", operation));
    return ticks < 0 ? 0 : DateTime::MaxTicks;
}

// Plain division finds the day because ticks are never negative.
calendar::CivilDate CivilOf(std::int64_t ticks) {
    return calendar::DateOfDayNumber(ticks / TimeSpan::TicksPerDay);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        Log::Error(fmt::format("DateTime: ticks {} lie outside the date-time range", ticks));
        // The kind is reset too, so a refused value equals a default-constructed one in every
        // field.
        kind_ = DateTimeKind::Unspecified;
        return;
    }
    ticks_ = ticks;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   int millisecond, DateTimeKind kind)
    : kind_(kind) {
    // The date is checked first, as DayNumber needs a valid one. Second 60 is refused, so leap
    // seconds cannot be expressed.
    if (!calendar::IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        Log::Error(fmt::format("DateTime: {}-{}-{} {}:{}:{}.{} is not a valid date and time",
                               year, month, day, hour, minute, second, millisecond));
        kind_ = DateTimeKind::Unspecified;
        return;
    }
    // For example, 0001-01-02 01:00 is day 1: 864,000,000,000 ticks for the day plus
    // 36,000,000,000 for the hour.
    ticks_ = calendar::DayNumber({year, month, day}) * TimeSpan::TicksPerDay +
             hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // One tick is a ten-millionth of a second; any finer part of the clock's reading is cut off.
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return DateTime(UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

bool DateTime::IsLeapYear(int year) { return calendar::IsLeapYear(year); }
int DateTime::DaysInMonth(int year, int month) { return calendar::DaysInMonth(year, month); }

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }

// Weekday counts from Sunday as 0, so the added 1 turns day 0 into Monday. For 1970-01-01, (719162
// + 1) % 7 is 4, a Thursday.
Weekday DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Weekday>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const std::int64_t dayNumber = ticks_ / TimeSpan::TicksPerDay;
    // Counts from 1 January of the same year, which is day 1; 1 February gives 31 + 1 = 32.
    return static_cast<int>(dayNumber -
                            calendar::DayNumber({calendar::DateOfDayNumber(dayNumber).year, 1, 1})) +
           1;
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

TimeSpan DateTime::LocalUtcOffset(DateTime utc) {
    const std::int64_t sinceEpoch = utc.ticks_ - UnixEpochTicks;
    // Whole seconds, rounded down, so that instants before 1970 fall in the right second.
    std::int64_t seconds = sinceEpoch / TimeSpan::TicksPerSecond;
    // Division rounds toward zero: one tick before 1970 gives second 0 with remainder -1, and this
    // makes it second -1.
    if (sinceEpoch % TimeSpan::TicksPerSecond < 0) --seconds;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // When the C library cannot convert the time, local time is taken to equal UTC.
    if (localtime_r(&time, &local) == nullptr) return TimeSpan::Zero();
    // The offset is in seconds east of UTC and includes daylight saving in force at that instant.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // An Unspecified value gets here as well and is read as UTC. Clamping below is silent, unlike
    // in the operators.
    const __int128 local = static_cast<__int128>(ticks_) + LocalUtcOffset(*this).Ticks();
    // Near the ends of the range the local reading is clamped, as the platform does.
    const std::int64_t ticks = InRange(local) ? static_cast<std::int64_t>(local)
                                              : (local < 0 ? 0 : MaxTicks);
    return DateTime(ticks, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset at the local reading taken as UTC, then once more at the instant it gives, so
    // that readings next to a change of offset land on the right side.
    const auto shift = [this](TimeSpan offset) {
        const __int128 utc = static_cast<__int128>(ticks_) - offset.Ticks();
        return InRange(utc) ? static_cast<std::int64_t>(utc) : (utc < 0 ? 0 : MaxTicks);
    };
    // Suppose the offset goes from +1 to +2 hours at 01:00 UTC and the local reading is 01:30. The
    // first pass looks up 01:30 UTC, finds +2 and gives 23:30 of the day before; the second finds
    // +1 there and gives 00:30, the right instant.
    const std::int64_t first = shift(LocalUtcOffset(DateTime(ticks_, DateTimeKind::Utc)));
    return DateTime(shift(LocalUtcOffset(DateTime(first, DateTimeKind::Utc))), DateTimeKind::Utc);
}

DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
    // Only the label changes; the ticks are not converted.
    value.kind_ = kind;
    return value;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Widening one operand makes the whole sum 128 bits wide, so it cannot overflow before it is
    // clamped.
    return DateTime(ClampedTicks(static_cast<__int128>(ticks_) + span.Ticks(), "Add"), kind_);
}

DateTime DateTime::operator-(TimeSpan span) const {
    return DateTime(ClampedTicks(static_cast<__int128>(ticks_) - span.Ticks(), "Subtract"),
                    kind_);
}

}  // namespace engine
