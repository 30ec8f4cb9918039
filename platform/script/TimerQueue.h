#pragma once
// The timers behind setTimeout and setInterval, run by the environment's tick. A timer
// added while timers run waits for the next tick; an interval fires at most once a tick.

#include "platform/script/ScriptValue.h"

#include <cstddef>
#include <map>
#include <vector>

namespace script {

class TimerQueue {
public:
    // Answers the timer's id (never 0).
    int Add(Delegate callback, std::vector<ScriptValue> args, double delayMs, bool repeat, double nowMs);
    void Remove(int id);
    void RunDue(double nowMs);
    void Clear();
    std::size_t Count() const { return timers_.size(); }

private:
    struct Timer {
        Delegate callback;
        std::vector<ScriptValue> args;
        double dueMs = 0;
        double intervalMs = 0;
        bool repeat = false;
    };
    std::map<int, Timer> timers_;
    int nextId_ = 1;
};

}  // namespace script
