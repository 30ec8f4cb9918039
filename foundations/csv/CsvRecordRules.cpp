#include "foundations/csv/CsvRecordRules.h"

#include <cstring>
#include <stdexcept>

namespace Ridgefell::CsvRecordRules {
namespace {

constexpr char kQuote = '"';

bool Contains(std::string_view text, char c) {
    return !text.empty() && std::memchr(text.data(), c, text.size()) != nullptr;
}

// The text with every occurrence of `pattern` (which begins with a quote), taken left to right,
// replaced by `with`.
std::string ReplaceQuotePattern(std::string_view text, std::string_view pattern, std::string_view with) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0;;) {
        const std::size_t quote = text.find(kQuote, i);
        if (quote == std::string_view::npos) {
            result += text.substr(i);
            return result;
        }
        result += text.substr(i, quote - i);
        const bool matches = text.substr(quote, pattern.size()) == pattern;
        result += matches ? with : std::string_view(&kQuote, 1);
        i = quote + (matches ? pattern.size() : 1);
    }
}

std::string ReplaceDoubledQuotes(std::string_view text, std::string_view with) {
    return ReplaceQuotePattern(text, "\"\"", with);
}

// Runs of consecutive quotes: removing the doubled quotes leaves one quote of each odd run.
struct QuoteRuns {
    std::size_t quotes = 0;
    std::size_t oddRuns = 0;
    bool firstRunOdd = false;  // the run that starts at position 0
};

QuoteRuns CountQuoteRuns(std::string_view text) {
    QuoteRuns runs;
    std::size_t run = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == kQuote) {
            ++run;
            continue;
        }
        if (run % 2 == 1) {
            ++runs.oddRuns;
            if (i == run) runs.firstRunOdd = true;
        }
        runs.quotes += run;
        run = 0;
    }
    return runs;
}

// The field text after its opening quote with the next quote dropped.
std::string DropOpeningAndNextQuote(std::string_view s) {
    const std::size_t next = s.find(kQuote, 1);
    std::string field(s.substr(1, next - 1));
    field += s.substr(next + 1);
    return field;
}

// The field of a quoted text s (beginning with a quote) that ends at a field boundary.
std::string CloseQuotedField(std::string_view s) {
    const QuoteRuns runs = CountQuoteRuns(s);
    if (runs.quotes % 2 == 1 || s.back() != kQuote) return DropOpeningAndNextQuote(s);
    if (runs.oddRuns == 0) {
        // Only doubled quotes: nothing but quotes gives an empty field; text between them is
        // a malformed field.
        if (runs.quotes == s.size()) return "";
        throw std::out_of_range("Malformed quoted CSV field: " + std::string(s));
    }
    // Opening and closing quote with only doubled quotes between them: the usual quoted field.
    if (runs.oddRuns == 2 && runs.firstRunOdd) return ReplaceDoubledQuotes(s.substr(1, s.size() - 2), "\"");
    return DropOpeningAndNextQuote(s);
}

}  // namespace

bool IsComplete(std::string_view record) {
    if (!Contains(record, kQuote)) return true;
    if (Contains(record, ',')) {
        const std::string x = ReplaceDoubledQuotes(record, "");
        const std::size_t last = x.rfind(kQuote);
        if (last == std::string::npos) return true;
        if (last == 0) return false;
        // Quote, comma, quote sequences are closed neighbours; the last quote left opens a
        // field when a comma comes before it.
        const std::string y = ReplaceQuotePattern(x, "\",\"", "");
        const std::size_t m = y.rfind(kQuote);
        if (m == std::string::npos) return true;
        return m != 0 && y[m - 1] != ',';
    }
    const QuoteRuns runs = CountQuoteRuns(record);
    if (runs.quotes % 2 == 0) return true;
    return record[0] == kQuote && record.size() > 1 && CountQuoteRuns(record.substr(1)).oddRuns > 0;
}

Field SplitFirst(std::string_view record) {
    if (record[0] != kQuote) {
        const std::size_t comma = record.find(',');
        const std::size_t end = comma == std::string_view::npos ? record.size() : comma;
        return {std::string(record.substr(0, end)), end};
    }
    // A quoted field stays open at a comma while every quote after the opening one is doubled.
    std::size_t run = 0;
    std::size_t oddRuns = 0;
    for (std::size_t i = 1; i <= record.size(); ++i) {
        const bool atEnd = i == record.size();
        if (!atEnd && record[i] == kQuote) {
            ++run;
            continue;
        }
        oddRuns += run % 2;
        run = 0;
        if ((atEnd || record[i] == ',') && oddRuns > 0) {
            return {CloseQuotedField(record.substr(0, i)), i};
        }
    }
    // Still open at the end of the record: the field runs to the end, doubled quotes read as one.
    return {ReplaceDoubledQuotes(record.substr(1), "\""), record.size()};
}

}  // namespace Ridgefell::CsvRecordRules
