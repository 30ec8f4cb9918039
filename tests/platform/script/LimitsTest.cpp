// Runaway scripts are stopped: a call past its time limit, a heap past its size limit, and the
// endless chain of promise jobs that only the process's end can stop.

#include "tests/platform/script/ScriptFixture.h"

#include <chrono>

namespace script_testing {
namespace {

using engine::LogLevel;

// Short enough to keep the endless loops below quick, yet well above the 20 ms that a single call
// takes in the test of permitted calls.
constexpr double kCallSeconds = 0.3;
// 64 shifted left by 20 bits is 67108864 bytes, or 64 MiB.
constexpr std::size_t kHeapBytes = std::size_t{64} << 20;

// Gives each test an environment with small limits and collects the reasons passed to its fault
// handler.
class LimitsTest : public ::testing::Test {
protected:
    LimitsTest() {
        engine::Log::SetEcho(false);
        // The defaults must be set before the environment is constructed, since it is given no
        // limits of its own.
        script::ScriptEnv::SetDefaultLimits({kCallSeconds, kHeapBytes});
        env = std::make_unique<script::ScriptEnv>(std::make_shared<MemoryLoader>(), -1);
        env->SetFaultHandler([this](const std::string& reason) { faults.push_back(reason); });
    }
    ~LimitsTest() override {
        // Members are destroyed in reverse order, so `faults` would go before `env`, whose handler
        // writes to it. Resetting here ends the environment first. The default limits are static
        // and would otherwise carry over into later tests.
        env.reset();
        script::ScriptEnv::SetDefaultLimits({});
        engine::Log::SetEcho(true);
    }

    engine::LogCapture log;
    std::unique_ptr<script::ScriptEnv> env;
    std::vector<std::string> faults;
};

TEST_F(LimitsTest, AStopInsideAModuleLeavesTheEnvironmentUsable) {
    auto loader = std::make_shared<MemoryLoader>();
    loader->files["park.js"] =
        "globalThis.later = function () { return 'teardown ran'; };\nfunction spin() { for (;;) {} }\nspin();";
    script::ScriptEnv moduleEnv(loader, -1);
    moduleEnv.AddModuleSupport();
    // The module stores its function before it starts to spin, so the function outlives the
    // stopped load and can be called afterwards.
    EXPECT_TRUE(moduleEnv.Eval("require('park')", "chunk").IsEmpty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "#0 spin() at debug/park.js:2"));
    const auto later = moduleEnv.Eval("later", "get").As<script::Delegate>();
    EXPECT_EQ(later.Call<std::string>(), "teardown ran");
}

TEST_F(LimitsTest, AnEndlessCallIsStoppedWithItsStackAndTheEnvironmentGoesOn) {
    struct Case {
        const char* name;
        const char* code;
        const char* frame;  // the culprit in the logged stack
    };
    const Case cases[] = {
        {"at load", "function spin() { for (;;) {} }\nspin();", "spin() at load.js:1"},
        {"in a timer", "setTimeout(function frameListener() { while (true) {} }, 0);", "frameListener()"},
        {"in a promise job", "Promise.resolve().then(function job() { for (;;) {} });", "job()"},
        {"in an async function", "async function wait() { await null; for (;;) {} }\nwait();", "wait()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one environment, so the log and the recorded faults must be emptied or
        // an earlier stop would satisfy the checks.
        log.Clear();
        faults.clear();
        const auto start = std::chrono::steady_clock::now();
        env->Eval(c.code, "load.js");
        // The timer case does nothing until this tick, so the measured time has to span both Eval
        // and Tick.
        env->Tick();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A stop before the limit would be wrong; the two extra seconds leave room for a slow
        // machine.
        EXPECT_GE(seconds, kCallSeconds);
        EXPECT_LT(seconds, kCallSeconds + 2.0);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].rfind("a script call ran for ", 0), 0u) << faults[0];
        EXPECT_TRUE(log.Contains(LogLevel::Error, "scripts stopped: a script call ran for")) ;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.frame));
        EXPECT_TRUE(env->Faulted());
        EXPECT_EQ(env->Eval("6 * 7", "after").As<int>(), 42);
    }
}

TEST_F(LimitsTest, CallsWithinTheLimitAreNotStopped) {
    // Many short calls add up to more than one limit.
    env->Eval("var n = 0; setInterval(function () { var end = Date.now() + 20; while (Date.now() < end) {} n++; }, 0)",
              "busy.js");
    // 25 calls of at least 20 ms make 500 ms, more than the 300 ms limit. No fault may follow,
    // because the limit holds for each call and not for their sum.
    for (int i = 0; i < 25; ++i) env->Tick();
    EXPECT_EQ(env->Eval("n", "n").As<int>(), 25);
    EXPECT_TRUE(faults.empty());
    EXPECT_FALSE(env->Faulted());
}

TEST_F(LimitsTest, AHeapPastItsLimitStopsTheScripts) {
    struct Case {
        const char* name;
        const char* code;
        int ticks;
    };
    // The first case must fault inside Eval and needs no ticks. In the second, each tick keeps
    // 2^20 doubles of 8 bytes, or 8 MiB, so the ninth passes 64 MiB and 20 ticks are ample.
    const Case cases[] = {
        {"in one call", "var keep = []; for (;;) keep.push(new Array(4096).fill(1.5));", 0},
        {"frame by frame", "var keep = []; setInterval(function () { keep.push(new Float64Array(1 << 20)); }, 0);", 20},
    };
    // The call limit of the fixture could stop a slow machine's loop before the heap fills up:
    // these environments get the default call limit, which the heap outruns by far.
    script::ScriptEnv::SetDefaultLimits({.heapBytes = kHeapBytes});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script::ScriptEnv heapEnv(std::make_shared<MemoryLoader>(), -1);
        std::vector<std::string> heapFaults;
        heapEnv.SetFaultHandler([&](const std::string& reason) { heapFaults.push_back(reason); });
        heapEnv.Eval(c.code, "alloc.js");
        // Ticking ends at the first fault, so the number of ticks is only an upper bound.
        for (int i = 0; i < c.ticks && heapFaults.empty(); ++i) heapEnv.Tick();
        ASSERT_FALSE(heapFaults.empty());
        EXPECT_EQ(heapFaults[0].rfind("the script heap holds ", 0), 0u) << heapFaults[0];
        EXPECT_NE(heapFaults[0].find("over its limit of " + std::to_string(kHeapBytes)), std::string::npos);
    }
}

TEST_F(LimitsTest, AnEndlessChainOfPromiseJobsEndsTheProcess) {
    // The threadsafe style starts the test program anew for the child process instead of
    // continuing from a fork, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each job queues the next, so the queue never empties and Eval does not return. The child has
    // to end with the watchdog's exit code, and its error output must match the text, which is why
    // echo is turned on there.
    EXPECT_EXIT(
        {
            engine::Log::SetEcho(true);
            script::ScriptEnv::SetDefaultLimits({0.2, kHeapBytes});
            script::ScriptEnv stuck(std::make_shared<MemoryLoader>(), -1);
            stuck.Eval("function again() { Promise.resolve().then(again); }\nagain();", "chain.js");
        },
        ::testing::ExitedWithCode(script::ScriptWatchdog::kStuckExitCode), "cannot be stopped");
}

}  // namespace
}  // namespace script_testing
