#include "tests/platform/script/ScriptFixture.h"

namespace script_testing {
namespace {

TEST(DebuggerWait, WithoutPortTheContinuationRunsAtOnceAndQuietly) {
    engine::LogCapture log;
    script::ScriptEnv env(std::make_shared<MemoryLoader>(), -1);
    bool attached = false;
    env.WaitDebugger([&] { attached = true; });
    EXPECT_TRUE(attached);
    EXPECT_FALSE(JSGlobalContextIsInspectable(env.Context()));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

// No debugging session can be served: the wait is refused with a warning, nothing listens on
// the port, and the scripts start at once.
TEST(DebuggerWait, WithAPortTheWaitIsRefusedAndTheScriptsStartAtOnce) {
    engine::LogCapture log;
    script::ScriptEnv env(std::make_shared<MemoryLoader>(), 47914);
    EXPECT_TRUE(JSGlobalContextIsInspectable(env.Context()));
    int attached = 0;
    env.WaitDebugger([&] { ++attached; });
    EXPECT_EQ(attached, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "debugger: no debugging session can be served on port 47914"));
    env.Tick();
    EXPECT_EQ(attached, 1);
}

}  // namespace
}  // namespace script_testing
