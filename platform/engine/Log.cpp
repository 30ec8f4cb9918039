/*
 * Writes each entry to standard error and then passes it to the listeners, all under one shared
 * lock, so entries from different threads do not interleave. LogCapture is itself such a listener:
 * it registers for the length of its life and stores entries behind a mutex of its own.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
    // Recursive because listeners run under this lock and may log, or add and remove listeners, on
    // the same thread.
    std::recursive_mutex mutex;
    std::vector<std::pair<std::size_t, Log::Listener>> listeners;
    // Tokens count upwards and are not handed out again, so removing an old token cannot hit a
    // later listener.
    std::size_t nextToken = 1;
    // Atomic because SetEcho writes it without taking the mutex.
    std::atomic<bool> echo{true};
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // The copy gives fprintf a null-terminated text, which a string_view does not guarantee.
    LogEntry entry{level, std::string(message)};
    std::lock_guard lock(state.mutex);
    if (state.echo) std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
    // A listener may add or remove listeners: iterate over a copy.
    auto listeners = state.listeners;
    // A listener removed by an earlier one during this loop is still called for this entry.
    for (auto& [token, listener] : listeners) listener(entry);
}

std::size_t Log::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::size_t token = state.nextToken++;
    state.listeners.emplace_back(token, std::move(listener));
    return token;
}

void Log::RemoveListener(std::size_t token) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [token](const auto& item) { return item.first == token; });
}

void Log::SetEcho(bool enabled) { State().echo = enabled; }

// token_ is the last member, so mutex_ and entries_ already exist when another thread first calls
// the listener.
LogCapture::LogCapture()
    : token_(Log::AddListener([this](const LogEntry& entry) {
          std::lock_guard lock(mutex_);
          entries_.push_back(entry);
      })) {}

// Removal waits for the log's lock, so no other thread is still inside the listener when the
// members go away.
LogCapture::~LogCapture() { Log::RemoveListener(token_); }

std::vector<LogEntry> LogCapture::Entries() const {
    // The result is a copy, so the caller can walk it while other threads keep logging.
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> messages;
    for (const auto& entry : entries_)
        if (entry.level == level) messages.push_back(entry.message);
    return messages;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
        return entry.level == level && entry.message.find(text) != std::string::npos;
    });
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
        [level](const LogEntry& entry) { return entry.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
