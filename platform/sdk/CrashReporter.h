#pragma once
// Simulated crash reporter: keeps the custom keys and the non-fatal exceptions it is given, so
// that tests can read them. Safe to call from any thread (the game feeds it from a log hook).

#include <map>
#include <string>
#include <vector>

namespace sdk {

class CrashReporter {
public:
    CrashReporter() = delete;

    static void SetCustomKey(const std::string& key, const std::string& value);
    static void RecordException(const std::string& message);

    static std::map<std::string, std::string> CustomKeys();
    static std::vector<std::string> RecordedExceptions();
    // Back to a fresh process (tests).
    static void Reset();
};

}  // namespace sdk
