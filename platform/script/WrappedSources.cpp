/*
 * Rewrites a stack text line by line, subtracting the wrapper's lines from positions whose
 * location ends with a URL registered through Add. Text without such a position passes through
 * unchanged. The URLs sit in one process-wide set, so a source must be added before its stacks are
 * corrected.
 */
#include "platform/script/WrappedSources.h"

#include <cctype>
#include <charconv>
#include <set>

namespace script {
namespace {

std::set<std::string, std::less<>>& Urls() {
    static std::set<std::string, std::less<>> urls;
    return urls;
}

// The start of a trailing ":<digits>" of `text`, or npos.
std::size_t TrailingNumber(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1]))) --start;
    // Digits count only after a colon with at least one digit behind it.
    if (start == text.size() || start == 0 || text[start - 1] != ':') return std::string_view::npos;
    return start - 1;
}

bool EndsWithWrappedUrl(std::string_view location) {
    for (const std::string& url : Urls()) {
        if (location.size() < url.size() || location.substr(location.size() - url.size()) != url) continue;
        const std::size_t before = location.size() - url.size();
        // The URL must be the whole location or follow '@' or a space, so "b.js" does not match
        // inside "lib/b.js".
        if (before == 0 || location[before - 1] == '@' || location[before - 1] == ' ') return true;
    }
    return false;
}

std::string CorrectLine(std::string_view line) {
    std::size_t lineStart = TrailingNumber(line);
    if (lineStart == std::string_view::npos) return std::string(line);
    // "url:line:column" or "url:line".
    const std::size_t earlier = TrailingNumber(line.substr(0, lineStart));
    // With a single trailing number, that number is the line and runs to the end of the text.
    std::size_t lineEnd = line.size();
    if (earlier != std::string_view::npos) {
        lineEnd = lineStart;
        lineStart = earlier;
    }
    if (!EndsWithWrappedUrl(line.substr(0, lineStart))) return std::string(line);
    long number = 0;
    const std::string_view digits = line.substr(lineStart + 1, lineEnd - lineStart - 1);
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc()) return std::string(line);
    const long corrected = number > WrappedSources::kHeadLines ? number - WrappedSources::kHeadLines : 1;
    return std::string(line.substr(0, lineStart + 1)) + std::to_string(corrected) + std::string(line.substr(lineEnd));
}

}  // namespace

void WrappedSources::Add(const std::string& url) { Urls().insert(url); }

std::string WrappedSources::Correct(std::string_view stack) {
    std::string corrected;
    std::size_t start = 0;
    // The "<=" gives a final empty line after a trailing newline, so that newline is kept.
    while (start <= stack.size()) {
        const std::size_t end = std::min(stack.find('\n', start), stack.size());
        if (start > 0) corrected += '\n';
        corrected += CorrectLine(stack.substr(start, end - start));
        start = end + 1;
    }
    return corrected;
}

}  // namespace script
