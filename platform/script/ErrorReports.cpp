/*
 * Keeps repeated script errors from flooding the log, by counting equal texts in counts_ until
 * Summarize() logs the totals and empties it.
 */
#include "platform/script/ErrorReports.h"

#include "platform/engine/Log.h"

namespace script {
namespace {

bool IsPowerOfTen(std::size_t value) {
    while (value >= 10 && value % 10 == 0) value /= 10;
    return value == 1;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

void ErrorReports::Report(const std::string& text) {
    const auto found = counts_.find(text);
    if (found == counts_.end()) {
        engine::Log::Error(text);
        if (counts_.size() < kMaxTracked) counts_.emplace(text, 1);
        return;
    }
    // The count includes the first report, so its old value is the number of repeats: the 11th
    // report gives 10 and is logged, the 21st gives 20 and is not.
    const std::size_t repeats = found->second++;
    if (repeats >= 10 && IsPowerOfTen(repeats)) {
        engine::Log::Error("(repeated " + std::to_string(repeats) + " times so far) " + FirstLine(text));
    }
}

void ErrorReports::Summarize() {
    for (const auto& [text, count] : counts_) {
        if (count > 1) engine::Log::Error("(repeated " + std::to_string(count - 1) + " times in all) " + FirstLine(text));
    }
    counts_.clear();
}

}  // namespace script
