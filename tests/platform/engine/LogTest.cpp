/*
 * Checks that a LogCapture gathers messages by level for as long as it lives, and that a listener
 * may unregister during its own call.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"

using namespace engine;

TEST(Log, CaptureSeesEntriesByLevelAndStopsWhenGone) {
    auto capture = std::make_unique<LogCapture>();
    Log::Info("hello");
    Log::Error("broken thing");
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "broken"));
    EXPECT_FALSE(capture->Contains(LogLevel::Warning, "broken"));
    EXPECT_EQ(capture->Count(LogLevel::Info), 1u);

    LogCapture second;
    // Ending one capture must leave the other one listening.
    capture.reset();
    Log::Warning("later");
    EXPECT_EQ(second.Messages(LogLevel::Warning), std::vector<std::string>{"later"});
}

TEST(Log, ListenerMayRemoveItselfWhileCalled) {
    std::size_t token = 0;
    int calls = 0;
    // The token is captured by reference, since its value is known only after AddListener returns.
    token = Log::AddListener([&](const LogEntry&) {
        ++calls;
        Log::RemoveListener(token);
    });
    Log::Info("one");
    Log::Info("two");
    EXPECT_EQ(calls, 1);
}
