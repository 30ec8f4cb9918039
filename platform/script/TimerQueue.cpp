/*
 * Keeps timers by id and runs the due ones from a snapshot of ids, looking each up again before
 * its call, so callbacks may add, remove or clear timers during RunDue.
 */
#include "platform/script/TimerQueue.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace script {

int TimerQueue::Add(Delegate callback, std::vector<ScriptValue> args, double delayMs, bool repeat, double nowMs) {
    // NaN, infinite and negative delays all become 0.
    const double delay = std::isfinite(delayMs) && delayMs > 0 ? delayMs : 0;
    const int id = nextId_++;
    timers_.emplace(id, Timer{std::move(callback), std::move(args), nowMs + delay, delay, repeat});
    return id;
}

void TimerQueue::Remove(int id) { timers_.erase(id); }

void TimerQueue::RunDue(double nowMs) {
    std::vector<std::pair<double, int>> due;
    for (const auto& [id, timer] : timers_) {
        if (timer.dueMs <= nowMs) due.emplace_back(timer.dueMs, id);
    }
    // Equal due times fall back to the id, which is the order of adding.
    std::sort(due.begin(), due.end());
    for (const auto& [dueMs, id] : due) {
        const auto found = timers_.find(id);
        if (found == timers_.end()) continue;  // cleared by an earlier callback
        Timer& timer = found->second;
        // Copied because the entry may be erased before or during the call.
        const Delegate callback = timer.callback;
        const std::vector<ScriptValue> args = timer.args;
        if (timer.repeat) {
            timer.dueMs += timer.intervalMs;
            // Missed firings are skipped: due 100, interval 50, now 170 gives 150, still past, so
            // 220.
            if (timer.dueMs <= nowMs) timer.dueMs = nowMs + timer.intervalMs;
        } else {
            timers_.erase(found);
        }
        callback.CallValues(args);
    }
}

void TimerQueue::Clear() { timers_.clear(); }

}  // namespace script
