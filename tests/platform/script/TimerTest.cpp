/*
 * Checks when timers, promise continuations and microtasks run relative to Eval and Tick. Tests
 * schedule work in script globals, move the clock with Advance and read the globals back. Time
 * stands still between those calls, so the expected order is exact.
 */
#include "tests/platform/script/ScriptFixture.h"

namespace script_testing {
namespace {

using engine::LogLevel;
using TimerTest = ScriptFixture;

TEST_F(TimerTest, TimeoutsRunOnTickWhenDueInDueOrder) {
    env.Eval("var order = []; setTimeout(() => order.push('late'), 50);"
             "setTimeout((a, b) => order.push(a + b), 10, 'ea', 'rly');",
             "t");
    Advance(5);
    EXPECT_EQ(EvalAs<std::string>("order.join()"), "");
    // At 105 ms both timers are due in one tick. The 10 ms one runs first although it was
    // registered second, and its extra arguments join to "early".
    Advance(100);
    EXPECT_EQ(EvalAs<std::string>("order.join()"), "early,late");
    EXPECT_EQ(env.PendingTimers(), 0u);
}

TEST_F(TimerTest, IntervalsRepeatAtMostOnceATickUntilCleared) {
    env.Eval("var n = 0; var id = setInterval(() => { if (++n === 3) clearInterval(id); }, 10);", "t");
    Advance(10);
    // Ten periods pass in this step, yet the callback runs once, so n is 2 and not 11.
    Advance(100);
    EXPECT_EQ(EvalAs<int>("n"), 2);
    // The callback clears its own interval when n reaches 3, so further ticks leave n there and
    // nothing stays pending.
    Advance(10);
    Advance(10);
    EXPECT_EQ(EvalAs<int>("n"), 3);
    EXPECT_EQ(env.PendingTimers(), 0u);
}

TEST_F(TimerTest, ClearedAndNewTimersWaitAsExpected) {
    env.Eval("var hits = []; var a = setTimeout(() => hits.push('a'), 0);"
             "setTimeout(() => { clearTimeout(b); setTimeout(() => hits.push('c'), 0); hits.push('first'); }, 0);"
             "var b = setTimeout(() => hits.push('b'), 0); clearTimeout(a);",
             "t");
    // Clearing `b` from a callback works even though it is due in this same tick. The zero-delay
    // timer created there waits for the next tick, which is why 'c' is missing until then.
    Advance(0);
    EXPECT_EQ(EvalAs<std::string>("hits.join()"), "first");
    Advance(0);
    EXPECT_EQ(EvalAs<std::string>("hits.join()"), "first,c");
}

TEST_F(TimerTest, PromiseContinuationsAndMicrotasksRun) {
    env.Eval("var seen = [];"
             "setTimeout(() => Promise.resolve(2).then(v => seen.push('timer-then' + v)), 0);"
             "queueMicrotask(() => seen.push('micro'));"
             "(async () => { await null; seen.push('async'); })();",
             "t");
    // Both entries are there before any tick, in the order they were queued; only the timer has to
    // wait for Advance.
    EXPECT_EQ(EvalAs<std::string>("seen.join()"), "micro,async");
    Advance(1);
    EXPECT_EQ(EvalAs<std::string>("seen.join()"), "micro,async,timer-then2");
}

TEST_F(TimerTest, AFailingCallbackIsLoggedAndOthersStillRun) {
    env.Eval("var after = false; setTimeout(function failing() { throw new Error('timer broke'); }, 0);"
             "setTimeout(() => { after = true; }, 0); queueMicrotask(() => { throw new Error('micro broke'); });",
             "t");
    Advance(1);
    EXPECT_TRUE(EvalAs<bool>("after"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "timer broke"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "failing@t:1"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "micro broke"));
}

TEST_F(TimerTest, NonFunctionCallbackRaises) {
    EXPECT_EQ(EvalAs<std::string>("try { setTimeout('code', 1) } catch (e) { e.message }"),
              "setTimeout expects a function");
}

}  // namespace
}  // namespace script_testing
