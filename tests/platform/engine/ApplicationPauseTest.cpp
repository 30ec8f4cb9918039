/*
 * Pause and resume reports reach living listeners in the order they were made; destroying a
 * Listening ends it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ApplicationPause.h"

using engine::ApplicationPause;

TEST(ApplicationPauseTest, ReportsReachTheListenersThatStillLiveInOrder) {
    std::vector<std::string> heard;
    // Held in an optional so that it can end between the two reports while the second lives on.
    std::optional<ApplicationPause::Listening> first;
    first.emplace([&](bool paused) { heard.push_back(paused ? "first paused" : "first resumed"); });
    const ApplicationPause::Listening second([&](bool paused) { heard.push_back(paused ? "second paused" : "second resumed"); });
    ApplicationPause::Report(true);
    first.reset();
    ApplicationPause::Report(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"first paused", "second paused", "second resumed"}));
}
