#pragma once
// A program (the game's executable, or a reference tool) run as a child process, its standard
// output and error read as one text. A run that outlasts its limit is killed (and reported as
// such), so no test or benchmark can hang on it.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace app_testing {

struct ProcessRun {
    int exitCode = -1;  // 128 + signal when killed by one
    bool timedOut = false;
    std::string output;
    long peakMemoryKb = 0;  // the child's peak resident set
};

// Runs the executable with the arguments. `onOutput` sees the output read so far after each
// read and answers true to send SIGTERM once (the game's ordinary shutdown request).
ProcessRun RunProcess(const std::string& executable, const std::vector<std::string>& arguments,
                      const std::function<bool(const std::string&)>& onOutput = {},
                      std::chrono::seconds limit = std::chrono::seconds(180));

}  // namespace app_testing
