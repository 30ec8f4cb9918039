#pragma once
// Keeps one environment's script calls within its ScriptLimits. A call from native code is
// bracketed by an Entry (nested entries belong to the outermost one). While scripts run, the
// engine calls back every kCheckSeconds of CPU time: past the call's time or over the heap
// limit the scripts are stopped with an uncatchable termination, the culprit's script stack
// is logged and `onFault` is called with the reason (the host decides what follows).
// Endless chains of promise jobs never give the engine that chance: a background thread
// ends the process (exit code kStuckExitCode, logged) once a call has lasted twice its limit
// and at least one more second. Main thread only, apart from that thread.

#include "platform/script/ScriptLimits.h"

#include <JavaScriptCore/JavaScript.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace script {

class ScriptWatchdog {
public:
    using FaultHandler = std::function<void(const std::string& reason)>;
    static constexpr double kCheckSeconds = 0.05;
    static constexpr int kStuckExitCode = 3;

    ScriptWatchdog(JSGlobalContextRef context, ScriptLimits limits, FaultHandler onFault);
    ScriptWatchdog(const ScriptWatchdog&) = delete;
    ScriptWatchdog& operator=(const ScriptWatchdog&) = delete;
    // Stops watching; call before the context is released.
    ~ScriptWatchdog();

    class Entry {
    public:
        explicit Entry(ScriptWatchdog* watchdog);
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry();

    private:
        ScriptWatchdog* watchdog_;
    };

    // Checks the heap between calls; true (fault reported) when it is over the limit.
    bool CheckHeap();
    bool Faulted() const { return faulted_; }
    const ScriptLimits& Limits() const { return limits_; }

private:
    using Clock = std::chrono::steady_clock;
    static bool ShouldTerminate(JSContextRef ctx, void* self);
    void Arm();
    std::size_t HeapBytes() const;
    // Empty while the heap is within its limit.
    std::string HeapExcess() const;
    // Logs the reason with the running script's stack and reports the fault.
    void Stop(JSContextRef ctx, const std::string& reason);
    void Fault(const std::string& reason);
    void WatchForStuckCalls();

    JSGlobalContextRef context_;
    ScriptLimits limits_;
    FaultHandler onFault_;
    bool faulted_ = false;
    bool stoppedInCall_ = false;
    int depth_ = 0;
    Clock::time_point callStart_{};
    std::atomic<std::int64_t> outermostStartNs_{0};  // 0: no call running
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread stuckCallWatcher_;
};

}  // namespace script
