#pragma once
// The engine log: info, warning and error lines, written to standard error and handed to
// every listener. Safe to call from any thread.

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Listeners are called on the writing thread, under the log's lock, in the order added.
    static std::size_t AddListener(Listener listener);
    static void RemoveListener(std::size_t token);

    // Standard-error echo; on by default, tests may silence it.
    static void SetEcho(bool enabled);
};

// Records every entry written while it lives (tests use it to check logged texts).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages(LogLevel level) const;
    // True when some entry of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    std::size_t token_;
};

}  // namespace engine
