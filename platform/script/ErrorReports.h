#pragma once
// Script errors of one environment on their way to the engine log: the first report of a text
// is logged whole; repeats of it are counted and logged as one short line at 10, 100, 1000...
// repeats, and Summarize() (at teardown) logs every repeated text's total. Main thread only.

#include <JavaScriptCore/JavaScript.h>

#include <cstddef>
#include <string>
#include <unordered_map>

namespace script {

class ErrorReports {
public:
    // Distinct texts counted at once; further new texts are logged without counting.
    static constexpr std::size_t kMaxTracked = 1024;

    void Report(const std::string& text);
    void Summarize();

private:
    std::unordered_map<std::string, std::size_t> counts_;
};

// Reports to the error reports of the environment that owns `ctx`; logs at once without one.
void ReportScriptError(JSContextRef ctx, const std::string& text);

}  // namespace script
