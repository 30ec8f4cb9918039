// DateTime::TryParse: the text is matched against the ISO 8601 forms and then against the
// culture's date and time patterns, read leniently (one or two digits where a pattern has two,
// any white space where it has some, "/" as the culture's date separator or "/", "-", ".").

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/CalendarMath.h"
#include "platform/engine/DateTime.h"

namespace engine {
namespace {

// What one pattern attempt has read from the text. The optional members keep "not read" apart from
// zero: without a year the date is today's, without pm the hour is on the 24-hour clock, and
// without utcMark or offsetTicks the reading is not converted.
struct Fields {
    std::optional<int> year, month, day;
    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    bool hasTime = false;
    std::optional<bool> pm;
    bool utcMark = false;
    std::optional<std::int64_t> offsetTicks;
};

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A cursor, pos_, moves forward over the text while MatchElement walks the pattern. TakeText and
// Digits leave the cursor alone when they fail, but TakeZone may have moved it, so a failed
// element ends the whole attempt and nothing backtracks. Text and culture are only referred to and
// must outlive the matcher.
class Matcher {
public:
    Matcher(std::string_view text, const Culture& culture) : text_(text), culture_(culture) {}

    bool Match(std::string_view pattern, Fields& fields);

private:
    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    }
    bool TakeText(std::string_view word) {
        // An empty word never matches, so an empty culture separator or designator falls through
        // to the caller's alternatives. The subtraction cannot wrap, since pos_ never passes the
        // end of the text.
        if (word.empty() || text_.size() - pos_ < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (Lower(text_[pos_ + i]) != Lower(word[i])) return false;
        }
        pos_ += word.size();
        return true;
    }
    // Stops after maxDigits even if more digits follow, so digits without separators are split by
    // the pattern's widths. Callers ask for at most 7 digits, which fit an int.
    bool Digits(std::size_t maxDigits, int& value, std::size_t* count = nullptr) {
        const std::size_t start = pos_;
        value = 0;
        while (pos_ < text_.size() && pos_ - start < maxDigits && IsDigit(text_[pos_])) {
            value = value * 10 + (text_[pos_++] - '0');
        }
        if (count != nullptr) *count = pos_ - start;
        return pos_ > start;
    }
    // The longest of the names that the text begins with; its index, or -1.
    int TakeName(const std::vector<std::string>& full, const std::vector<std::string>& shortNames) {
        int best = -1;
        std::size_t bestLength = 0;
        for (const auto* names : {&full, &shortNames}) {
            for (std::size_t i = 0; i < names->size(); ++i) {
                const std::string& name = (*names)[i];
                const std::size_t saved = pos_;
                // Only a strictly longer name replaces the best one: "June" beats "Jun", and at
                // equal length the earlier find stays. An empty name in a list can never win.
                if (name.size() > bestLength && TakeText(name)) {
                    best = static_cast<int>(i);
                    bestLength = name.size();
                }
                // Every name is tried from the same place; the cursor moves once, after the loops,
                // by the length of the winner.
                pos_ = saved;
            }
        }
        pos_ += bestLength;
        return best;
    }
    bool TakeDesignator(Fields& fields) {
        if (TakeText(culture_.amDesignator)) fields.pm = false;
        else if (TakeText(culture_.pmDesignator)) fields.pm = true;
        else return false;
        return true;
    }
    // "Z", or "+hh", "+hhmm", "+hh:mm" (or "-"); nothing is also accepted.
    bool TakeZone(Fields& fields) {
        if (TakeText("Z")) {
            // Kept apart from a numeric offset because RoundtripKind preserves UTC for this mark
            // only.
            fields.utcMark = true;
            return true;
        }
        if (pos_ >= text_.size() || (text_[pos_] != '+' && text_[pos_] != '-')) return true;
        const bool negative = text_[pos_++] == '-';
        int hours = 0, minutes = 0;
        std::size_t count = 0;
        if (!Digits(2, hours, &count) || count != 2 || hours > 14) return false;
        const bool colon = pos_ < text_.size() && text_[pos_] == ':';
        if (colon) ++pos_;
        // A colon makes the minutes compulsory, and so does a digit right after the hours: "+05"
        // is complete, "+05:" and "+053" are refused.
        if (colon || (pos_ < text_.size() && IsDigit(text_[pos_]))) {
            if (!Digits(2, minutes, &count) || count != 2 || minutes > 59) return false;
        }
        // The sign applies to hours and minutes together: "-05:30" gives 330 minutes of ticks,
        // negated as a whole.
        const std::int64_t ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
        fields.offsetTicks = negative ? -ticks : ticks;
        return true;
    }
    bool TakeDateSeparator() {
        if (TakeText(culture_.dateSeparator)) return true;
        return TakeText("/") || TakeText("-") || TakeText(".");
    }
    bool TakeLiteral(char c) {
        // White space in the pattern also matches none in the text, so "yyyy-MM-dd HH:mm" accepts
        // "2024-01-1510:30".
        if (IsSpace(c)) {
            SkipSpace();
            return true;
        }
        return TakeText(std::string_view(&c, 1));
    }
    bool MatchElement(std::string_view pattern, std::size_t& pos, Fields& fields);

    std::string_view text_;
    const Culture& culture_;
    std::size_t pos_ = 0;
};

// Matches the pattern element at pos against the text and moves pos behind it. A run of one letter
// is one element, so its length can choose the form. The cases that begin with pos -= n - 1 hand
// back all but the first character, because there each character counts by itself.
bool Matcher::MatchElement(std::string_view pattern, std::size_t& pos, Fields& fields) {
    const char c = pattern[pos];
    std::size_t n = 0;
    while (pos + n < pattern.size() && pattern[pos + n] == c) ++n;
    pos += n;
    int value = 0;
    switch (c) {
        case 'y': {
            std::size_t count = 0;
            // The number of digits in the text, not the pattern's width, decides whether a century
            // is added: "31" read by "yyyy" becomes 1931, while "987" stays 987.
            if (!Digits(n <= 2 ? 2 : 4, value, &count)) return false;
            // Two digits stand for 1930-2029.
            if (count <= 2) value += value <= 29 ? 2000 : 1900;
            fields.year = value;
            return true;
        }
        case 'M':
            if (n >= 3) {
                const int index = TakeName(culture_.monthNames, culture_.abbreviatedMonthNames);
                if (index < 0) return false;
                fields.month = index + 1;
                return true;
            }
            if (!Digits(2, value)) return false;
            fields.month = value;
            return true;
        case 'd':
            // A day name is read past but not compared with the date.
            if (n >= 3) return TakeName(culture_.dayNames, culture_.abbreviatedDayNames) >= 0;
            if (!Digits(2, value)) return false;
            fields.day = value;
            return true;
        case 'H':
        case 'h':
        case 'm':
        case 's':
            // Only the digit count is limited here. ReadingTicks checks the ranges once it is
            // known whether a designator applies to the hour.
            if (!Digits(2, value)) return false;
            (c == 'm' ? fields.minute : c == 's' ? fields.second : fields.hour) = value;
            fields.hasTime = true;
            return true;
        case 'f':
        case 'F': {
            std::size_t count = 0;
            int digits = 0;
            if (!Digits(7, digits, &count)) return c == 'F';
            std::int64_t ticks = digits;
            // Scales the digits to seven decimals: "25" is read as 25 and multiplied by ten five
            // times, giving 2500000. An eighth digit stays unread and makes the attempt fail.
            for (std::size_t i = count; i < 7; ++i) ticks *= 10;
            fields.fraction = ticks;
            return true;
        }
        case 't':
            // With an empty AM designator the element takes nothing from the text and leaves pm
            // unset.
            return culture_.amDesignator.empty() || TakeDesignator(fields);
        case 'K':
        case 'z':
            return TakeZone(fields);
        case ':':
            pos -= n - 1;
            return TakeText(culture_.timeSeparator) || TakeText(":");
        case '/':
            pos -= n - 1;
            return TakeDateSeparator();
        case '\'':
        case '"': {
            pos -= n - 1;
            const std::size_t close = pattern.find(c, pos);
            // An unclosed quote runs to the end of the pattern.
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            for (std::size_t i = pos; i < end; ++i) {
                if (!TakeLiteral(pattern[i])) return false;
            }
            pos = end == pattern.size() ? end : end + 1;
            return true;
        }
        case '\\':
            pos -= n - 1;
            if (pos >= pattern.size()) return false;
            return TakeLiteral(pattern[pos++]);
        case '.':
            pos -= n - 1;
            // Before "F" digits the separator is optional, and so is the fraction after it.
            if (pos < pattern.size() && pattern[pos] == 'F') {
                // A point in the text must have a digit behind it, so "12:30:45." is refused. The
                // F run stays in the pattern for the next call to read. Without a point the run is
                // skipped below, which lets "12:30:45Z" go straight on to K.
                if (TakeText(".")) return pos_ < text_.size() && IsDigit(text_[pos_]);
                while (pos < pattern.size() && pattern[pos] == 'F') ++pos;
                return true;
            }
            return TakeText(".");
        default:
            pos -= n - 1;
            return TakeLiteral(c);
    }
}

// Resets the cursor but not the fields, so the caller must pass fresh ones for each pattern.
bool Matcher::Match(std::string_view pattern, Fields& fields) {
    pos_ = 0;
    SkipSpace();
    for (std::size_t pos = 0; pos < pattern.size();) {
        if (!MatchElement(pattern, pos, fields)) return false;
    }
    SkipSpace();
    // A time written with a 12-hour designator that the pattern does not name.
    if (fields.hasTime && !fields.pm && !culture_.amDesignator.empty() && TakeDesignator(fields)) {
        SkipSpace();
    }
    // Text left over is a failure. That keeps a date-only pattern from accepting a date with a
    // time behind it.
    return pos_ == text_.size();
}

std::vector<std::string> CandidatePatterns(const Culture& culture) {
    // The order settles ambiguous text, since the first pattern that matches and gives a valid
    // reading wins: ISO forms before the culture's, and times alone last.
    std::vector<std::string> patterns = {
        "yyyy-MM-ddTHH:mm:ss.FFFFFFFK", "yyyy-MM-ddTHH:mmK", "yyyy-MM-dd HH:mm:ss.FFFFFFFK",
        "yyyy-MM-dd HH:mmK",           "yyyy-MM-ddK",
    };
    const std::array<const std::string*, 2> dates = {&culture.shortDatePattern, &culture.longDatePattern};
    const std::array<const std::string*, 2> times = {&culture.longTimePattern, &culture.shortTimePattern};
    for (const std::string* date : dates) {
        for (const std::string* time : times) patterns.push_back(*date + " " + *time);
        patterns.push_back(*date);
    }
    for (const std::string* time : times) patterns.push_back(*time);
    return patterns;
}

// The fields as ticks of the clock reading they name; false when they name no valid one.
bool ReadingTicks(Fields fields, std::int64_t& ticks) {
    if (fields.pm) {
        if (fields.hour < 1 || fields.hour > 12) return false;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. With a designator, hours 0 and 13
        // were refused above.
        fields.hour = fields.hour % 12 + (*fields.pm ? 12 : 0);
    }
    if (!fields.year) {
        // A time alone lies on today's date.
        const DateTime today = DateTime::Now();
        fields.year = today.Year(), fields.month = today.Month(), fields.day = today.Day();
    }
    // The presence tests must come first, as the optionals are dereferenced right after them.
    if (!fields.month || !fields.day || !calendar::IsValidDate(*fields.year, *fields.month, *fields.day) ||
        fields.hour > 23 || fields.minute > 59 || fields.second > 59) {
        return false;
    }
    ticks = calendar::DayNumber({*fields.year, *fields.month, *fields.day}) * TimeSpan::TicksPerDay +
            fields.hour * TimeSpan::TicksPerHour + fields.minute * TimeSpan::TicksPerMinute +
            fields.second * TimeSpan::TicksPerSecond + fields.fraction;
    return true;
}

}  // namespace

bool DateTime::TryParse(std::string_view text, DateTime& result, const Culture& culture,
                        DateTimeStyles styles) {
    for (const std::string& pattern : CandidatePatterns(culture)) {
        Fields fields;
        Matcher matcher(text, culture);
        std::int64_t ticks = 0;
        // A pattern that fits but names an impossible date, such as month 13, is passed over like
        // a mismatch, so a later pattern with another field order can still succeed.
        if (!matcher.Match(pattern, fields) || !ReadingTicks(fields, ticks)) continue;
        if (!fields.utcMark && !fields.offsetTicks) {
            result = DateTime(ticks);
            return true;
        }
        // The offset is how far the reading is ahead of UTC: 10:00+02:00 becomes 08:00. Near the
        // ends of the range this can leave it, and then parsing ends with result untouched.
        const std::int64_t utc = ticks - fields.offsetTicks.value_or(0);
        if (utc < 0 || utc > MaxTicks) return false;
        const DateTime instant(utc, DateTimeKind::Utc);
        // A numeric offset, even "+00:00", is converted to local time whatever the style.
        result = styles == DateTimeStyles::RoundtripKind && fields.utcMark ? instant : instant.ToLocalTime();
        return true;
    }
    return false;
}

}  // namespace engine
