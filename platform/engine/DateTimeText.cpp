// Text forms of DateTime: the standard and custom format patterns, and the parser of the
// culture's forms and the ISO 8601 forms.

#include <array>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/engine/CalendarMath.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

// The quotes keep "-" and ":" literal. An unquoted ":" would be written as the culture's time
// separator, and the form would then vary by culture.
constexpr std::string_view RoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
constexpr std::string_view SortablePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";

// The custom pattern of a one-letter standard form; empty when the letter names none.
std::string StandardPattern(char letter, const Culture& culture) {
    switch (letter) {
        case 'd': return culture.shortDatePattern;
        case 'D': return culture.longDatePattern;
        case 't': return culture.shortTimePattern;
        case 'T': return culture.longTimePattern;
        case 'g': return culture.shortDatePattern + " " + culture.shortTimePattern;
        case 'G': return culture.shortDatePattern + " " + culture.longTimePattern;
        case 'f': return culture.longDatePattern + " " + culture.shortTimePattern;
        case 'F': return culture.longDatePattern + " " + culture.longTimePattern;
        case 'o':
        case 'O': return std::string(RoundTripPattern);
        case 's': return std::string(SortablePattern);
        default: return {};
    }
}

// A number with at least `width` digits, zeros in front.
std::string Padded(std::int64_t value, std::size_t width) { return fmt::format("{:0{}}", value, width); }

// Needs pos inside the pattern; the result is then at least 1, which keeps the format loop moving.
std::size_t RunLength(std::string_view pattern, std::size_t pos) {
    std::size_t end = pos;
    while (end < pattern.size() && pattern[end] == pattern[pos]) ++end;
    return end - pos;
}

void AppendOffset(std::string& text, TimeSpan offset, std::size_t width) {
    const std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    const char sign = minutes < 0 ? '-' : '+';
    // The sign is written once and the parts come from the magnitude. For -330 minutes, widths 1,
    // 2 and 3 give "-5", "-05" and "-05:30".
    const std::int64_t magnitude = std::llabs(minutes);
    if (width == 1) text += fmt::format("{}{}", sign, magnitude / 60);
    else if (width == 2) text += fmt::format("{}{:02}", sign, magnitude / 60);
    else text += fmt::format("{}{:02}:{:02}", sign, magnitude / 60, magnitude % 60);
}

TimeSpan OffsetOf(const DateTime& value) {
    // The offset is looked up for the value's own instant, not for the present, so a zone whose
    // offset changes over the year gives the one in force then.
    return value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero() : DateTime::LocalUtcOffset(value.ToUniversalTime());
}

// Writes the pattern run by run. n is the length of the run of equal characters and used is how
// much of the pattern the case consumes; a case that takes less than the run leaves the rest for
// the next turn.
std::string FormatPattern(const DateTime& value, std::string_view pattern, const Culture& culture) {
    const calendar::CivilDate date = calendar::DateOfDayNumber(value.Ticks() / TimeSpan::TicksPerDay);
    const std::int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    std::string text;
    for (std::size_t pos = 0; pos < pattern.size();) {
        const char c = pattern[pos];
        const std::size_t n = RunLength(pattern, pos);
        std::size_t used = n;
        switch (c) {
            case 'y':
                // For the year 2005, "y" gives "5", "yy" gives "05", "yyyy" gives "2005" and
                // "yyyyy" gives "02005".
                text += n <= 2 ? Padded(date.year % 100, n) : Padded(date.year, n);
                break;
            case 'M':
                if (n <= 2) text += Padded(date.month, n);
                else text += (n == 3 ? culture.abbreviatedMonthNames : culture.monthNames)[date.month - 1];
                break;
            case 'd':
                if (n <= 2) text += Padded(date.day, n);
                else text += (n == 3 ? culture.abbreviatedDayNames : culture.dayNames)[static_cast<int>(value.DayOfWeek())];
                break;
            case 'H':
            case 'h':
            case 'm':
            case 's': {
                used = std::min<std::size_t>(n, 2);
                int number = c == 'm' ? value.Minute() : c == 's' ? value.Second() : value.Hour();
                // Midnight and noon both show as 12, and 13 shows as 1.
                if (c == 'h') number = number % 12 == 0 ? 12 : number % 12;
                text += Padded(number, used);
                break;
            }
            case 'f':
            case 'F': {
                used = std::min<std::size_t>(n, 7);
                std::int64_t digits = fraction;
                // Cuts the seven-digit fraction without rounding, so it can never carry into the
                // seconds already written: 1234567 under "fff" is divided four times and gives
                // 123.
                for (std::size_t i = used; i < 7; ++i) digits /= 10;
                // The padding restores leading zeros: 500000 ticks under "ff" leave 5, written as
                // "05". For F the trailing zeros then go, so "120" becomes "12".
                std::string part = Padded(digits, used);
                if (c == 'F') {
                    while (!part.empty() && part.back() == '0') part.pop_back();
                    // A bare fraction separator goes with its fraction.
                    if (part.empty() && !text.empty() && text.back() == '.') text.pop_back();
                }
                text += part;
                break;
            }
            case 't': {
                const std::string& designator = value.Hour() < 12 ? culture.amDesignator : culture.pmDesignator;
                text += n == 1 ? designator.substr(0, designator.empty() ? 0 : 1) : designator;
                break;
            }
            case 'K':
                used = 1;
                // A value that is neither Utc nor Local gets no zone text at all.
                if (value.Kind() == DateTimeKind::Utc) text += 'Z';
                else if (value.Kind() == DateTimeKind::Local) AppendOffset(text, OffsetOf(value), 3);
                break;
            case 'z':
                used = std::min<std::size_t>(n, 3);
                AppendOffset(text, OffsetOf(value), used);
                break;
            case ':':
                used = 1;
                text += culture.timeSeparator;
                break;
            case '/':
                used = 1;
                text += culture.dateSeparator;
                break;
            case '\'':
            case '"': {
                const std::size_t close = pattern.find(c, pos + 1);
                // An unclosed quote takes the rest of the pattern. used then reaches one past the
                // end, which the loop condition allows; a closed 'at' consumes 4 characters.
                const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
                text += pattern.substr(pos + 1, end - pos - 1);
                used = end - pos + 1;
                break;
            }
            case '\\':
                // A backslash at the very end writes nothing.
                if (pos + 1 < pattern.size()) text += pattern[pos + 1];
                used = 2;
                break;
            case '%':
                // The sign writes nothing itself. It makes a one-letter custom pattern possible:
                // "%d" is two characters long, so ToString does not take it for the standard form
                // "d".
                used = 1;
                break;
            default:
                used = 1;
                text += c;
        }
        pos += used;
    }
    return text;
}

}  // namespace

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    if (format.empty()) format = "G";
    if (format.size() == 1) {
        const std::string pattern = StandardPattern(format[0], culture);
        // An unknown letter is logged and written in the "G" form, so the caller still gets a date
        // instead of an exception.
        if (pattern.empty()) {
            Log::Error(fmt::format("DateTime.ToString: \"{}\" is no date-time format", format));
            return FormatPattern(*this, StandardPattern('G', culture), culture);
        }
        return FormatPattern(*this, pattern, culture);
    }
    return FormatPattern(*this, format, culture);
}

}  // namespace engine
