/*
 * Bounds how long scripts run and how much heap they hold. The engine calls ShouldTerminate after
 * slices of running time, and it checks the heap and then the wall clock that the outermost Entry
 * started. CheckHeap makes the same heap test without a running call to stop. A second thread
 * follows the start time published by Entry and ends the process when a call outlives even the
 * engine's stop.
 */
#include "platform/script/ScriptWatchdog.h"

#include "platform/engine/Log.h"
#include "platform/script/EngineExtensions.h"
#include "platform/script/JsString.h"
#include "platform/script/WrappedSources.h"

#include <cstdlib>
#include <utility>
#include <fmt/format.h>

namespace script {
namespace {

constexpr unsigned kStackFrames = 32;

double NumberProperty(JSContextRef ctx, JSObjectRef object, const char* name) {
    JSValueRef value = JSObjectGetProperty(ctx, object, JsString(name).get(), nullptr);
    return value && JSValueIsNumber(ctx, value) ? JSValueToNumber(ctx, value, nullptr) : 0;
}

std::string ScriptStack(JSContextRef ctx) {
    const std::string stack = JsString::Adopt(JSContextCreateBacktrace(ctx, kStackFrames)).Utf8();
    return stack.empty() ? "(no script frames)" : WrappedSources::Correct(stack);
}

// A plain integer form of the start time, in which 0 can stand for "no call running".
std::int64_t SinceEpochNs(std::chrono::steady_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

}  // namespace

ScriptWatchdog::ScriptWatchdog(JSGlobalContextRef context, ScriptLimits limits, FaultHandler onFault)
    : context_(context), limits_(limits), onFault_(std::move(onFault)) {
    Arm();
    stuckCallWatcher_ = std::thread([this] { WatchForStuckCalls(); });
}

// The thread is joined before the members it reads go away, and the engine's limit is cleared
// because its callback holds a pointer to this object.
ScriptWatchdog::~ScriptWatchdog() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    stuckCallWatcher_.join();
    JSContextGroupClearExecutionTimeLimit(JSContextGetGroup(context_));
}

void ScriptWatchdog::Arm() {
    // Taking the smaller value lets a call limit shorter than the check interval be noticed in
    // time.
    JSContextGroupSetExecutionTimeLimit(JSContextGetGroup(context_), std::min(kCheckSeconds, limits_.callSeconds),
                                        &ScriptWatchdog::ShouldTerminate, this);
}

ScriptWatchdog::Entry::Entry(ScriptWatchdog* watchdog) : watchdog_(watchdog) {
    // Only the outermost entry starts the clock. When a script calls native code that calls a
    // script again, depth_ goes from 1 to 2 and the inner call shares the time already running.
    if (!watchdog_ || watchdog_->depth_++ > 0) return;
    watchdog_->callStart_ = Clock::now();
    watchdog_->outermostStartNs_ = SinceEpochNs(watchdog_->callStart_);
}

ScriptWatchdog::Entry::~Entry() {
    if (!watchdog_ || --watchdog_->depth_ > 0) return;
    watchdog_->outermostStartNs_ = 0;
    watchdog_->callStart_ = {};
    // A stop that crossed a native callback (a module's code run by require) stays pending in
    // the engine and would end the next call at once; one empty evaluation takes it.
    if (std::exchange(watchdog_->stoppedInCall_, false)) {
        JSEvaluateScript(watchdog_->context_, JsString("undefined").get(), nullptr, nullptr, 1, nullptr);
    }
}

std::size_t ScriptWatchdog::HeapBytes() const {
    JSObjectRef statistics = JSGetMemoryUsageStatistics(context_);
    return static_cast<std::size_t>(NumberProperty(context_, statistics, "heapSize") +
                                    NumberProperty(context_, statistics, "extraMemorySize"));
}

void ScriptWatchdog::Fault(const std::string& reason) {
    // Set before the handler runs, so the flag already holds for whatever the handler asks. Ending
    // the running script is left to ShouldTerminate's return value.
    faulted_ = true;
    if (onFault_) onFault_(reason);
}

std::string ScriptWatchdog::HeapExcess() const {
    const std::size_t heap = HeapBytes();
    // A heap exactly at the limit passes: with the default of 1073741824 bytes, one byte more
    // gives a reason. An empty string means within the limit.
    if (heap <= limits_.heapBytes) return {};
    return fmt::format("the script heap holds {} bytes, over its limit of {}", heap, limits_.heapBytes);
}

// Leaves stoppedInCall_ alone, unlike Stop, since no running code is ended here and nothing stays
// pending in the engine.
bool ScriptWatchdog::CheckHeap() {
    const std::string reason = HeapExcess();
    if (reason.empty()) return false;
    engine::Log::Error("scripts stopped: " + reason);
    Fault(reason);
    return true;
}

void ScriptWatchdog::Stop(JSContextRef ctx, const std::string& reason) {
    // Read by the outermost Entry's destructor, which then clears the pending stop.
    stoppedInCall_ = true;
    engine::Log::Error("scripts stopped: " + reason + "; the script stack:\n" + ScriptStack(ctx));
    Fault(reason);
}

bool ScriptWatchdog::ShouldTerminate(JSContextRef ctx, void* self) {
    auto& watchdog = *static_cast<ScriptWatchdog*>(self);
    // The engine calls back once a call; ask again after the next slice of CPU time.
    watchdog.Arm();
    const std::string heapExcess = watchdog.HeapExcess();
    if (!heapExcess.empty()) {
        watchdog.Stop(ctx, heapExcess);
        return true;
    }
    const auto now = Clock::now();
    // A call that did not come through an Entry is timed from its first check.
    if (watchdog.callStart_ == Clock::time_point{}) {
        // Back-dated by one interval, since the script has already run for about that long before
        // this first check.
        watchdog.callStart_ = now - std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(kCheckSeconds));
    }
    const double seconds = std::chrono::duration<double>(now - watchdog.callStart_).count();
    if (seconds <= watchdog.limits_.callSeconds) return false;
    watchdog.Stop(ctx, fmt::format("a script call ran for {:.2f} s, over its limit of {:.2f} s", seconds,
                                   watchdog.limits_.callSeconds));
    return true;
}

void ScriptWatchdog::WatchForStuckCalls() {
    // The grace is the limit plus the limit again, but at least one second more: a limit of 5 s
    // gives 10 s, and 0.2 s gives 1.2 s. The engine's own stop therefore has time to act first.
    const auto grace = std::chrono::duration<double>(limits_.callSeconds + std::max(limits_.callSeconds, 1.0));
    std::unique_lock<std::mutex> lock(mutex_);
    // Wakes every 100 ms to look, or at once when the destructor sets stopping_, which ends the
    // loop.
    while (!wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; })) {
        const std::int64_t startNs = outermostStartNs_;
        // Calls that did not come through an Entry publish no start time, so this thread does not
        // see them.
        if (startNs == 0) continue;
        const auto running = std::chrono::nanoseconds(SinceEpochNs(Clock::now()) - startNs);
        if (running < grace) continue;
        engine::Log::Error(fmt::format(
            "a script call has run for {:.1f} s and cannot be stopped (an endless chain of promise jobs); "
            "ending the process",
            std::chrono::duration<double>(running).count()));
        // Leaves without running destructors or exit handlers, which would run on this thread
        // while the scripts still occupy the other one.
        std::_Exit(kStuckExitCode);
    }
}

}  // namespace script
