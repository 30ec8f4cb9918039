/*
 * Computes, prints and parses time spans held as a signed 64-bit count of ticks. Arithmetic runs
 * in 128 bits and is then clamped to the nearest limit with a logged error, so it does not wrap
 * around. Parsing moves one SpanReader through the text, collects the numbers first and decides
 * from the separators what they mean. A text that does not fit the format or the range makes
 * TryParse return false and leaves the caller's result untouched.
 */
#include "platform/engine/TimeSpan.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// The wide type holds the exact result, so the range test sees it before it is narrowed. MaxValue
// plus one tick arrives as 2^63, one above INT64_MAX, and comes back as MaxValue.
TimeSpan ClampedFromWide(__int128 ticks, const char* operation) {
    if (ticks > INT64_MAX || ticks < INT64_MIN) {
        Log::Error(fmt::format("TimeSpan.{}: the result lies beyond the time-span range", operation));
        return ticks > 0 ? TimeSpan::MaxValue() : TimeSpan::MinValue();
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit, const char* operation) {
    // NaN would pass the range test below, as both comparisons are false, and reach a cast with no
    // defined result.
    if (std::isnan(value)) {
        Log::Error(fmt::format("TimeSpan.{}: the value is not a number", operation));
        return TimeSpan::Zero();
    }
    // Halves round away from zero: 2.5 ticks become 3, and -2.5 become -3.
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is the first double beyond the range.
    if (ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0) {
        // The double may be infinite or too large even for 128 bits, so a value just past the
        // limit takes its place and brings the usual error and clamping.
        return ClampedFromWide(ticks > 0 ? static_cast<__int128>(INT64_MAX) + 1
                                         : static_cast<__int128>(INT64_MIN) - 1,
                               operation);
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// A cursor over the text of a time span.
class SpanReader {
public:
    // Keeps a view and a reference, so the text and the culture must outlive the reader.
    SpanReader(std::string_view text, const Culture& culture) : text_(text), culture_(culture) {}

    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    }
    bool AtEnd() const { return pos_ == text_.size(); }
    // Moves on only when the character matches, so a caller can try one separator after another.
    bool Take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool TakeFractionSeparator() {
        if (Take('.')) return true;
        const std::string& separator = culture_.decimalSeparator;
        // The separator may be several bytes long. An empty one is skipped because it would match
        // everywhere without consuming anything.
        if (!separator.empty() && text_.substr(pos_).starts_with(separator)) {
            pos_ += separator.size();
            return true;
        }
        return false;
    }
    // Decimal digits as a number; false when there are none or the value passes `limit`.
    bool Number(std::int64_t limit, std::int64_t& value) {
        const std::size_t start = pos_;
        value = 0;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
            value = value * 10 + (text_[pos_++] - '0');
            // Tested after each digit, so `value` stays close to the limit and a long row of
            // digits cannot overflow it.
            if (value > limit) return false;
        }
        return pos_ > start;
    }
    // One to seven digits after the separator, as ticks.
    bool Fraction(std::int64_t& ticks) {
        const std::size_t start = pos_;
        ticks = 0;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
            // An eighth digit is refused, not rounded away.
            if (pos_ - start == 7) return false;
            ticks = ticks * 10 + (text_[pos_++] - '0');
        }
        const std::size_t digits = pos_ - start;
        if (digits == 0) return false;
        // Pads to seven places: "5" becomes 5000000 ticks, half a second, while "0000005" stays 5.
        for (std::size_t i = digits; i < 7; ++i) ticks *= 10;
        return true;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    const Culture& culture_;
    std::size_t pos_ = 0;
};

// The largest count of whole days that fits, so a day count up to it can be multiplied by
// TicksPerDay without overflow.
constexpr std::int64_t MaxDays = INT64_MAX / TimeSpan::TicksPerDay;

// Days, hours, minutes and seconds of the clock form, with its fraction in ticks, as ticks.
bool ClockTicks(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                std::int64_t fraction, std::int64_t& ticks) {
    // Parts are not carried over: "24:00" is refused, not read as one day.
    if (days > MaxDays || hours > 23 || minutes > 59 || seconds > 59) return false;
    const __int128 total = static_cast<__int128>(days) * TimeSpan::TicksPerDay +
                           hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute +
                           seconds * TimeSpan::TicksPerSecond + fraction;
    // MaxDays with a late enough time of day can still pass the limit. No lower test is needed,
    // since no part is negative.
    if (total > INT64_MAX) return false;
    ticks = static_cast<std::int64_t>(total);
    return true;
}

// Everything after the sign: "d", "d.hh:mm[:ss[.f]]", "hh:mm[:ss[.f]]" or "d:hh:mm:ss[.f]".
bool ReadMagnitude(SpanReader& reader, std::int64_t& ticks) {
    // Whether this is days or hours is known only once the separators and the later numbers have
    // been read.
    std::int64_t first = 0;
    if (!reader.Number(MaxDays, first)) return false;
    const bool daysByDot = reader.Take('.');
    if (!daysByDot && !reader.Take(':')) {
        ticks = first * TimeSpan::TicksPerDay;
        return true;
    }
    // The numbers after the first, separated by colons.
    std::int64_t parts[3] = {0, 0, 0};
    int count = 0;
    do {
        // The limit only keeps the numbers small here; ClockTicks checks the real ranges of hours,
        // minutes and seconds.
        if (!reader.Number(MaxDays, parts[count++])) return false;
    } while (count < 3 && reader.Take(':'));
    // After a day and a dot, hours alone are not enough: "1.5" fails, while "1.05:30" is one day,
    // five hours and thirty minutes.
    if (daysByDot ? count < 2 : count < 1) return false;
    std::int64_t fraction = 0;
    // In "1.02:03" the two numbers after the dot are hours and minutes, but in "1:02:03" the two
    // after the first colon are minutes and seconds. A fraction without seconds is left unread,
    // and TryParse then fails at its end test.
    const bool hasSeconds = daysByDot ? count == 3 : count >= 2;
    if (hasSeconds && reader.TakeFractionSeparator() && !reader.Fraction(fraction)) return false;
    // Three numbers after a colon mean that the first was days: "1:02:03:04" is one day, two
    // hours, three minutes and four seconds.
    if (daysByDot || count == 3) {
        return ClockTicks(first, parts[0], parts[1], parts[2], fraction, ticks);
    }
    // For "1:30" the seconds keep their initial zero, giving one hour and thirty minutes.
    return ClockTicks(0, first, parts[0], parts[1], fraction, ticks);
}

}  // namespace

// Each factor is widened before multiplying, since a large count of days alone can exceed 64 bits.
// Parts may be negative or beyond their usual range: 90 minutes count as an hour and a half.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(ClampedFromWide(static_cast<__int128>(days) * TicksPerDay +
                                 static_cast<__int128>(hours) * TicksPerHour +
                                 static_cast<__int128>(minutes) * TicksPerMinute +
                                 static_cast<__int128>(seconds) * TicksPerSecond +
                                 static_cast<__int128>(milliseconds) * TicksPerMillisecond,
                             "TimeSpan")
                 .Ticks()) {}

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay, "FromDays"); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour, "FromHours"); }
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute, "FromMinutes");
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond, "FromSeconds");
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond, "FromMilliseconds");
}

TimeSpan TimeSpan::Duration() const {
    // The magnitude of MinValue is one tick more than MaxValue, so it is clamped to MaxValue with
    // an error; negation does the same.
    return ticks_ < 0 ? ClampedFromWide(-static_cast<__int128>(ticks_), "Duration") : *this;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return ClampedFromWide(static_cast<__int128>(ticks_) + other.ticks_, "Add");
}
TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return ClampedFromWide(static_cast<__int128>(ticks_) - other.ticks_, "Subtract");
}
TimeSpan TimeSpan::operator-() const {
    return ClampedFromWide(-static_cast<__int128>(ticks_), "Negate");
}

std::string TimeSpan::ToString() const {
    // The magnitude as unsigned, so that MinValue has one too.
    const std::uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_)
                                               : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t inDay = magnitude % TicksPerDay;
    std::string text = ticks_ < 0 ? "-" : "";
    if (days > 0) text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", inDay / TicksPerHour, inDay / TicksPerMinute % 60,
                        inDay / TicksPerSecond % 60);
    if (const std::uint64_t fraction = inDay % TicksPerSecond; fraction > 0) {
        // Zeros on the left keep each digit in its place: 5 ticks print as ".0000005", and half a
        // second as ".5000000".
        text += fmt::format(".{:07}", fraction);
    }
    return text;
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result, const Culture& culture) {
    SpanReader reader(text, culture);
    reader.SkipSpace();
    // The digits must follow the sign directly; a space after it, or a leading plus, makes the
    // first number fail.
    const bool negative = reader.Take('-');
    std::int64_t ticks = 0;
    if (!ReadMagnitude(reader, ticks)) return false;
    reader.SkipSpace();
    if (!reader.AtEnd()) return false;
    // Negating cannot overflow, because the magnitude is at most INT64_MAX.
    result = TimeSpan(negative ? -ticks : ticks);
    return true;
}

}  // namespace engine
