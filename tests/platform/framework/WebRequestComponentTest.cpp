/*
 * Sends requests through WebRequestComponent to a loopback HTTP server and checks the events that
 * end them. AddWebRequest only returns a serial id; the outcome comes later, while the frame
 * driver steps, as a success or failure event that the fixture copies into one of two lists.
 * RunUntilEnded links the two sides by running frames until enough outcomes have arrived. The
 * engine and the input limits are shared by the whole process, so the fixture resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <map>
#include <optional>
#include <thread>

#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/event/EventComponent.h"
#include "platform/framework/webrequest/WebRequestComponent.h"
#include "platform/framework/webrequest/WebRequestEventArgs.h"
#include "platform/io/InputLimits.h"
#include "platform/web/NotSupportedException.h"
#include "tests/platform/web/LoopbackServer.h"

using namespace framework;
using namespace std::chrono_literals;

namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

class WebRequestComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::ResetEngine();
        auto& routes = server.Routes();
        routes.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello", "text/plain");
        });
        // Serves POST and PUT alike and puts the method in the answer, so "POST ab" shows both the
        // verb and the body that arrived.
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.method + " " + request.body, "text/plain");
        };
        routes.Post("/echo", echo);
        routes.Put("/echo", echo);
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        // Holds its answer until the gate opens, for five seconds at most, so a request with a
        // short time-out ends before any answer comes.
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            server.WaitAtGate(5s);
            response.set_content("late", "text/plain");
        });
        server.Start();

        auto framework = engine::SceneObject::Create("GameFramework");
        events = framework->AddComponent<EventComponent>();
        web = framework->AddComponent<WebRequestComponent>();
        events->Subscribe<WebRequestSuccessEventArgs>([this](const WebRequestSuccessEventArgs& e) { successes.push_back(e); });
        events->Subscribe<WebRequestFailureEventArgs>([this](const WebRequestFailureEventArgs& e) { failures.push_back(e); });
    }
    void TearDown() override {
        engine::ResetEngine();
        // The time-out test lowers a limit here; without this the tests after it would run with
        // 200 ms.
        engine::InputLimits::Current() = {};
    }

    // Runs frames (ten seconds at most) until `count` requests have ended.
    void RunUntilEnded(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (successes.size() + failures.size() < count && std::chrono::steady_clock::now() < deadline) {
            driver.Step(0.016f);
            // The server answers in real time, so the loop sleeps a little between frames. Engine
            // time advances 16 ms per round, which can be faster than the clock; the deadline
            // therefore uses the steady clock.
            std::this_thread::sleep_for(1ms);
        }
        // Compares for equality, so a request that ended twice fails here just like one that never
        // ended.
        ASSERT_EQ(successes.size() + failures.size(), count);
    }

    web_testing::LoopbackServer server;
    engine::FrameDriver driver;
    engine::Handle<EventComponent> events;
    engine::Handle<WebRequestComponent> web;
    std::vector<WebRequestSuccessEventArgs> successes;
    std::vector<WebRequestFailureEventArgs> failures;
};

TEST_F(WebRequestComponentTest, GetPostAndPutEndAsSuccessEventsWithTheirUserData) {
    // Only its address matters: it stands for the requesting object and is recognised again in the
    // event.
    int requester = 0;
    const int get = web->AddWebRequest(server.Url("/hello"), UserData::Of(&requester));
    const int post = web->AddWebRequest(server.Url("/echo"), {'a', 'b'}, UserData("ResourceLoader"));
    const int put = web->AddWebRequest("PUT", server.Url("/echo"), {'c'}, UserData());
    EXPECT_TRUE(successes.empty());  // never inside the Add call
    RunUntilEnded(3);

    ASSERT_EQ(successes.size(), 3u);
    std::map<int, const WebRequestSuccessEventArgs*> bySerial;
    // Requests may end in any order, so results are looked up by serial id. The pointers hold
    // because no further frame runs that could make the vector grow.
    for (const auto& success : successes) bySerial[success.SerialId] = &success;
    EXPECT_EQ(Text(bySerial.at(get)->WebResponseBytes), "hello");
    EXPECT_TRUE(bySerial.at(get)->UserData.Is(&requester));
    EXPECT_FALSE(bySerial.at(get)->UserData.Is("ResourceLoader"));
    EXPECT_EQ(Text(bySerial.at(post)->WebResponseBytes), "POST ab");
    EXPECT_TRUE(bySerial.at(post)->UserData.Is("ResourceLoader"));
    EXPECT_EQ(Text(bySerial.at(put)->WebResponseBytes), "PUT c");
    EXPECT_TRUE(bySerial.at(put)->UserData.IsEmpty());
    EXPECT_EQ(bySerial.at(put)->WebRequestUri, server.Url("/echo"));
}

TEST_F(WebRequestComponentTest, ErrorStatusesAndUnreachableHostsEndAsFailureEvents) {
    web_testing::ClosedPort closed;
    web->AddWebRequest(server.Url("/missing"), UserData("a"));
    web->AddWebRequest(closed.Url("/none"), UserData("b"));
    RunUntilEnded(2);
    ASSERT_EQ(failures.size(), 2u);
    for (const auto& failure : failures) {
        EXPECT_FALSE(failure.ErrorMessage.empty());
        // Only the status text is fixed; for the unreachable host it is enough that some message
        // is given.
        if (failure.UserData.Is("a")) {
            EXPECT_EQ(failure.ErrorMessage, "HTTP status 404");
        }
    }
}

TEST_F(WebRequestComponentTest, ATimeOutOfNoneOrOutOfRangeIsTheDefault) {
    engine::InputLimits::Current().requestTimeoutMs = 200;
    // None of these is a usable time-out: zero, negative, far too large, infinite, not a number,
    // and one well under a millisecond. Each must fall back to the 200 ms set above.
    const float timeouts[] = {0.0f, -1.0f, 1e30f, std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN(), 1e-6f};
    const auto started = std::chrono::steady_clock::now();
    for (const float timeout : timeouts) {
        web->SetTimeout(timeout);
        web->AddWebRequest(server.Url("/slow"));
    }
    RunUntilEnded(std::size(timeouts));
    EXPECT_EQ(failures.size(), std::size(timeouts));
    // The gate holds answers back for five seconds, so ending within four shows that the time-outs
    // did it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
    // Frees handlers still waiting at the gate, which could otherwise hold on for the rest of
    // their five seconds.
    server.OpenGate();
}

TEST_F(WebRequestComponentTest, AnyOtherMethodRaises) {
    // Lower-case "get" is refused too, so the method is compared with its case. The exception
    // comes before anything is queued, which the pending count confirms.
    for (const char* method : {"DELETE", "HEAD", "get", ""})
        EXPECT_THROW(web->AddWebRequest(method, server.Url("/hello"), {}, UserData()), NotSupportedException) << method;
    EXPECT_EQ(web->PendingCount(), 0u);
}

}  // namespace
