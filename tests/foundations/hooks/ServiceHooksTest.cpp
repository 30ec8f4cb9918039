/*
 * Checks the app id provider and the event sink, two replaceable hooks held in static state, which
 * is why each test installs what it needs first and puts null back at the end.
 */
#include <gtest/gtest.h>

#include "foundations/crypto/VoCrypto.h"
#include "foundations/hooks/ServiceHooks.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

using Ridgefell::ServiceHooks;

TEST(ServiceHooksTest, FallbackAppIdIsTheMd5OfCompanyProductAndIdentifier) {
    ServiceHooks::SetAppIdProvider(nullptr);
    // The three texts are joined without separators before hashing, so a changed order or an added
    // space gives another id.
    EXPECT_EQ(ServiceHooks::AppIdLocalized(),
              Vostra::VoCrypto::MD5("Ridgefell GamesRidgefellcom.ridgefell.bikepark"));
    ServiceHooks::SetAppIdProvider([] { return std::string("provided"); });
    EXPECT_EQ(ServiceHooks::AppIdLocalized(), "provided");
    ServiceHooks::SetAppIdProvider(nullptr);
}

TEST(ServiceHooksTest, EventsGoToTheSinkOrTheLog) {
    engine::LogCapture capture;
    ServiceHooks::SetEventSink(nullptr);
    ServiceHooks::LogEvent("SqliteError", "coins", "disk full");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "SqliteError coins disk full"));

    std::string received;
    ServiceHooks::SetEventSink([&](const std::string& name, const std::string& key, const std::string& value) {
        received = name + "|" + key + "|" + value;
    });
    ServiceHooks::LogEvent("SqliteError", "coins", "disk full");
    EXPECT_EQ(received, "SqliteError|coins|disk full");
    // The sink captures a local by reference, so it must be removed before that local goes out of
    // scope.
    ServiceHooks::SetEventSink(nullptr);
}
