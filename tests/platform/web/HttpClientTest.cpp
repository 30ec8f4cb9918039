/*
 * Runs HttpClient against a real LoopbackServer and checks replies, failures, time-outs, size
 * bounds, reply files and when completions run. SetUp registers the routes and starts the server;
 * most tests then go through Run, which sends a request and pumps the client until its completion
 * stores the reply. Handlers run on the server's threads, completions on the test's own thread
 * inside Pump. Some tests change the shared InputLimits, which TearDown puts back.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#include "platform/io/InputLimits.h"
#include "platform/web/HttpClient.h"
#include "platform/web/NotSupportedException.h"
#include "tests/platform/web/LoopbackServer.h"
#include "tests/support/TempFolder.h"

using namespace framework;
using namespace std::chrono_literals;
using web_testing::LoopbackServer;

namespace {

// Copies byte for byte, zeros included, so binary bodies can be compared as strings.
std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

std::string FindHeader(const HttpHeaders& headers, const std::string& name) {
    const auto found = std::find_if(headers.begin(), headers.end(), [&](const HttpHeader& h) { return h.Name == name; });
    return found == headers.end() ? "<none>" : found->Value;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& routes = server.Routes();
        routes.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.method + " " + request.get_header_value("X-Test") + " " +
                                     request.get_header_value("X-Other"), "text/plain");
        });
        routes.Get("/headers", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("X-One", "1");
            response.set_header("X-Two", "two words");
        });
        routes.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            std::string body(300000, '\0');
            // Byte i holds i * 7 modulo 256, so a reader can work out any byte from its index:
            // index 40 holds 280 - 256 = 24.
            for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
            response.set_content(body, "application/octet-stream");
        });
        routes.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
            // "multipart" stands in for the real content type, which carries a boundary that the
            // expected text could not name.
            std::string seen = request.is_multipart_form_data() ? "multipart" : request.get_header_value("Content-Type");
            // httplib keeps files and params in maps sorted by name, so "pid" is listed before
            // "platform" whatever order they were sent in.
            for (const auto& [name, file] : request.files) seen += " " + name + "=" + file.content;
            for (const auto& [name, value] : request.params) seen += " " + name + "=" + value;
            response.set_content(seen + " |" + (request.is_multipart_form_data() ? "" : request.body), "text/plain");
        });
        // Returns method, content type and body unchanged, so one comparison covers all three for
        // PUT and POST.
        const auto echoRaw = [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.method + " " + request.get_header_value("Content-Type") + " " + request.body,
                                 "application/octet-stream");
        };
        routes.Put("/raw", echoRaw);
        routes.Post("/raw", echoRaw);
        routes.Get("/fail", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("broken", "text/plain");
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Holds the reply until a test opens the gate. The limit of 5 seconds lets the handler
            // end even if none does.
            server.WaitAtGate(5s);
            response.set_content("late", "text/plain");
        });
        routes.Get("/truncated", [](const httplib::Request&, httplib::Response& response) {
            // The declared length of 1000 is what lets the client notice that only 100 bytes came.
            response.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write(std::string(100, 'x').data(), 100);
                return false;  // the connection closes 900 bytes short
            });
        });
        // A chunked body that never ends (until the client goes).
        routes.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(64 * 1024, 'e');
                // The write reports false once the client has gone, and that result ends the body.
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // Comes last, because the server's thread reads the routes from here on.
        server.Start();
    }
    // The limits are shared by the whole process; without this a lowered bound or time-out would
    // carry over into later tests.
    void TearDown() override { engine::InputLimits::Current() = {}; }

    // Sends one request and pumps (for ten seconds at most) until it completes.
    HttpResponse Run(const std::string& method, const std::string& url, const HttpHeaders& headers = {},
                     HttpBody body = {}, HttpTimeouts timeouts = {}, HttpReplyTarget target = {}) {
        // Stays empty until the completion runs, which tells "no reply yet" from a reply with
        // default values.
        std::optional<HttpResponse> response;
        client.Send(method, url, headers, std::move(body), timeouts, [&](const HttpResponse& r) { response = r; },
                    std::move(target));
        PumpUntil([&] { return response.has_value(); });
        EXPECT_TRUE(response.has_value()) << method << " " << url;
        // If the deadline passed, the check above has recorded the failure, and an empty response
        // lets the test carry on.
        return response.value_or(HttpResponse{});
    }

    // Completions run only inside Pump, so waiting has to mean pumping. The deadline keeps a lost
    // reply from hanging the test; callers check their own condition afterwards.
    template <typename Done>
    void PumpUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            client.Pump();
            std::this_thread::sleep_for(1ms);
        }
    }

    // Declared before the client and therefore destroyed after it, so the client is gone before
    // the server stops.
    LoopbackServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetDeliversStatusHeadersAndTheWholeBody) {
    // The second value holds a colon itself: only the first one in a header line separates name
    // and value.
    const auto echo = Run("GET", server.Url("/echo"), {{"X-Test", "hello"}, {"X-Other", "a: b"}});
    EXPECT_EQ(echo.Outcome, HttpOutcome::Completed);
    EXPECT_TRUE(echo.Succeeded());
    EXPECT_EQ(echo.StatusCode, 200);
    EXPECT_EQ(Text(echo.Body), "GET hello a: b");
    EXPECT_EQ(FindHeader(echo.Headers, "Content-Type"), "text/plain");
    EXPECT_TRUE(echo.Error.empty());

    const auto headers = Run("GET", server.Url("/headers"));
    EXPECT_EQ(FindHeader(headers.Headers, "X-One"), "1");
    EXPECT_EQ(FindHeader(headers.Headers, "X-Two"), "two words");

    const auto big = Run("GET", server.Url("/big"));
    ASSERT_EQ(big.Body.size(), 300000u);
    // Samples 301 bytes across the body. The odd step of 997 does not line up with the pattern's
    // period of 256, so lost or shifted blocks show up.
    for (std::size_t i = 0; i < big.Body.size(); i += 997) ASSERT_EQ(big.Body[i], static_cast<std::uint8_t>(i * 7)) << i;
}

TEST_F(HttpClientTest, PostSendsFormFieldsInEitherEncoding) {
    // The value needs escaping in a URL-encoded body: space, "&", "=" and "/" become %20, %26, %3D
    // and %2F, and the two UTF-8 bytes of "é" become %C3%A9.
    const std::vector<HttpFormField> fields = {{"platform", "0"}, {"pid", "a b&c=d/é"}};
    // Decoded fields come back sorted, while the raw body after the bar keeps the order sent. A
    // multipart body without fields goes out like an empty one, as an empty URL-encoded form.
    const std::vector<std::pair<HttpBody, std::string>> cases = {
        {HttpBody::Multipart(fields), "multipart pid=a b&c=d/é platform=0 |"},
        {HttpBody::UrlEncoded(fields),
         "application/x-www-form-urlencoded pid=a b&c=d/é platform=0 |platform=0&pid=a%20b%26c%3Dd%2F%C3%A9"},
        {HttpBody::Multipart({}), "application/x-www-form-urlencoded |"},
        {HttpBody{}, "application/x-www-form-urlencoded |"},
    };
    for (const auto& [body, expected] : cases) {
        const auto response = Run("POST", server.Url("/form"), {}, body);
        EXPECT_TRUE(response.Succeeded()) << expected;
        EXPECT_EQ(Text(response.Body), expected);
    }
}

TEST_F(HttpClientTest, PutAndPostSendRawBytesWithTheirContentType) {
    // The zero, 0xFF and newline would expose a body cut at a terminator or converted as text.
    const std::vector<std::uint8_t> bytes = {'K', '7', 0, 0xFF, '\n', 'z'};
    const std::string sent(bytes.begin(), bytes.end());
    struct Case {
        std::string method;
        HttpHeaders headers;
        HttpBody body;
        std::string expected;
    };
    // A content type among the headers wins over the body's own, even in lower case. Without
    // either, raw bytes go out as application/octet-stream, and an empty body still sends its
    // type.
    const std::vector<Case> cases = {
        {"PUT", {}, HttpBody::Raw(bytes), "PUT application/octet-stream " + sent},
        {"PUT", {{"content-type", "image/png"}}, HttpBody::Raw(bytes), "PUT image/png " + sent},
        {"PUT", {}, HttpBody::Raw({}, "text/plain"), "PUT text/plain "},
        {"POST", {}, HttpBody::Raw(bytes, "application/json"), "POST application/json " + sent},
    };
    for (const auto& c : cases) {
        const auto response = Run(c.method, server.Url("/raw"), c.headers, c.body);
        EXPECT_TRUE(response.Succeeded()) << c.expected;
        EXPECT_EQ(Text(response.Body), c.expected);
    }
}

TEST_F(HttpClientTest, AnErrorStatusIsACompletedReplyThatDidNotSucceed) {
    const auto response = Run("GET", server.Url("/fail"));
    // The outcome says that a whole reply arrived; Succeeded also takes the status into account.
    // The body of an error reply is still delivered.
    EXPECT_EQ(response.Outcome, HttpOutcome::Completed);
    EXPECT_EQ(response.StatusCode, 500);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(Text(response.Body), "broken");
}

TEST_F(HttpClientTest, TransportFailuresEndInFailureWithoutBodyOrStatus) {
    // Must outlive the loop: while it holds the port, nothing else can start listening there.
    const web_testing::ClosedPort closed;
    struct Case {
        std::string what;
        std::string url;
        HttpOutcome outcome;
    };
    // The truncated case does receive a status and 100 bytes, yet both must be dropped. The last
    // two are refused for their URL: a scheme other than http, and an address without its closing
    // bracket.
    const std::vector<Case> cases = {
        {"refused", closed.Url("/echo"), HttpOutcome::Failed},
        {"truncated", server.Url("/truncated"), HttpOutcome::Failed},
        {"not http", "file:///etc/hostname", HttpOutcome::Failed},
        {"malformed", "http://[::1", HttpOutcome::Failed},
    };
    for (const auto& c : cases) {
        const auto response = Run("GET", c.url);
        EXPECT_EQ(response.Outcome, c.outcome) << c.what;
        EXPECT_EQ(response.StatusCode, 0) << c.what;
        EXPECT_TRUE(response.Body.empty()) << c.what;
        EXPECT_FALSE(response.Error.empty()) << c.what;
        EXPECT_FALSE(response.Succeeded()) << c.what;
    }
}

TEST_F(HttpClientTest, ASlowServerRunsIntoTheTotalTimeOut) {
    const auto started = std::chrono::steady_clock::now();
    // The total of 200 ms runs out first, as the handler waits at the closed gate.
    const auto response = Run("GET", server.Url("/slow"), {}, {}, HttpTimeouts{1s, 200ms});
    EXPECT_EQ(response.Outcome, HttpOutcome::TimedOut);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_FALSE(response.Error.empty());
    // Below the gate's 5 seconds, so the client ended the wait and not a late reply.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    // Lets the waiting handler finish now instead of holding its server thread any longer.
    server.OpenGate();
}

TEST_F(HttpClientTest, ATimeOutOfZeroOrLessIsTheDefault) {
    // The fallback is made short, so a request that uses it ends quickly. Zero must mean neither
    // "no limit" nor "expired at once", and a negative value is treated alike.
    engine::InputLimits::Current().requestTimeoutMs = 200;
    for (const auto total : {0ms, -5ms}) {
        const auto started = std::chrono::steady_clock::now();
        const auto response = Run("GET", server.Url("/slow"), {}, {}, HttpTimeouts{-1ms, total});
        EXPECT_EQ(response.Outcome, HttpOutcome::TimedOut) << total.count();
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    }
    server.OpenGate();
}

TEST_F(HttpClientTest, AReplyBodyPastItsBoundEndsTheRequestAsFailed) {
    struct Case {
        const char* what;
        std::string path;
        std::uint64_t setting;
        std::uint64_t ownBound;
    };
    // An own bound of 0 leaves the setting in force. The 300000 bytes of "/big" exceed the setting
    // of 100000, then an own bound one byte too small under a generous setting. The endless body
    // declares no length and has to be counted: 16 chunks of 65536 reach 1048576, and the next
    // byte crosses it.
    const Case cases[] = {
        {"declared length, the setting", "/big", 100000, 0},
        {"declared length, the request's own bound", "/big", 1u << 30, 299999},
        {"endless chunked body", "/endless", 1u << 20, 0},
    };
    for (const auto& c : cases) {
        engine::InputLimits::Current().replyBodyBytes = c.setting;
        const auto started = std::chrono::steady_clock::now();
        const auto response = Run("GET", server.Url(c.path), {}, {}, {}, HttpReplyTarget{"", c.ownBound});
        EXPECT_EQ(response.Outcome, HttpOutcome::Failed) << c.what;
        EXPECT_TRUE(response.Body.empty()) << c.what;
        EXPECT_NE(response.Error.find("the reply body is longer than"), std::string::npos) << c.what << ": " << response.Error;
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s) << c.what;
    }
    // At the bound exactly, the reply is whole.
    engine::InputLimits::Current().replyBodyBytes = 300000;
    // The comparison is inclusive: 300000 bytes pass a bound of 300000.
    EXPECT_EQ(Run("GET", server.Url("/big")).Body.size(), 300000u);
}

TEST_F(HttpClientTest, AReplyFileTakesTheBodyOnlyWhenTheReplySucceedsWhole) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("pack.dat");
    // Opens the file anew on each call, so it sees what is on disk then; a missing file reads as
    // empty.
    const auto read = [&] {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const auto big = Run("GET", server.Url("/big"), {}, {}, {}, HttpReplyTarget{path, 0});
    EXPECT_TRUE(big.Succeeded());
    // The bytes went to the file and are not held in memory as well.
    EXPECT_TRUE(big.Body.empty());
    EXPECT_EQ(read().size(), 300000u);
    EXPECT_EQ(static_cast<unsigned char>(read()[1]), 7u);

    // An error status, a broken body and an endless one leave the earlier file as it was.
    std::ofstream(path) << "earlier";
    // Each route fails differently: by its status, by the 900 missing bytes, and by the bound of 1
    // MiB given here.
    for (const std::string route : {"/fail", "/truncated", "/endless"}) {
        const auto response = Run("GET", server.Url(route), {}, {}, {}, HttpReplyTarget{path, 1u << 20});
        EXPECT_FALSE(response.Succeeded()) << route;
        EXPECT_EQ(read(), "earlier") << route;
        // No partial download may stay behind beside the target.
        EXPECT_FALSE(std::filesystem::exists(path + ".download")) << route;
    }
    // The route itself answers normally, so only the missing directory can make this request fail.
    const auto unwritable = Run("GET", server.Url("/echo"), {}, {}, {}, HttpReplyTarget{folder.File("no/such/file"), 0});
    EXPECT_EQ(unwritable.Outcome, HttpOutcome::Failed);
    EXPECT_NE(unwritable.Error.find("cannot write the reply file"), std::string::npos) << unwritable.Error;
}

TEST_F(HttpClientTest, MethodsOtherThanGetPostAndPutRaiseAndQueueNothing) {
    // Method names are matched with their exact case, so "get" and "Post" are refused like unknown
    // ones.
    for (const std::string method : {"DELETE", "PATCH", "HEAD", "get", "Post", ""}) {
        try {
            client.Send(method, server.Url("/echo"), {}, {}, {}, [](const HttpResponse&) { FAIL(); });
            // Reached only if Send returned; it records the failure without leaving the loop, so
            // the other methods are still tried.
            ADD_FAILURE() << "no exception for '" << method << "'";
        } catch (const NotSupportedException& error) {
            EXPECT_NE(std::string(error.what()).find("'" + method + "'"), std::string::npos);
        }
    }
    // A refused call leaves no request behind that a later Pump could complete.
    EXPECT_EQ(client.PendingCount(), 0u);
    // The completion is missing here as well, and std::invalid_argument is the error expected.
    EXPECT_THROW(client.Send("OPTIONS", server.Url("/echo"), {}, {}, {}, nullptr), std::invalid_argument);
}

TEST_F(HttpClientTest, CompletionsRunOnlyInsidePumpOnItsThreadAndMaySendAgain) {
    std::vector<RequestId> completed;
    std::vector<std::thread::id> threads;
    RequestId retry = 0;
    // The first reply's completion sends a second request while Pump is still running it. Both
    // completions write to the test's locals by reference, so these must live until the second has
    // run.
    const RequestId first = client.Send("GET", server.Url("/fail"), {}, {}, {}, [&](const HttpResponse& response) {
        completed.push_back(response.Id);
        threads.push_back(std::this_thread::get_id());
        retry = client.Send("GET", server.Url("/echo"), {}, {}, {}, [&](const HttpResponse& again) {
            completed.push_back(again.Id);
            threads.push_back(std::this_thread::get_id());
        });
    });
    EXPECT_EQ(client.PendingCount(), 1u);
    // Gives the local server time to answer. A completion run from a background thread would
    // already have filled the list.
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(completed.empty());  // nothing happens between pumps
    PumpUntil([&] { return completed.size() == 2; });
    // The ids in the replies are those that Send returned, in the order of completion.
    EXPECT_EQ(completed, (std::vector<RequestId>{first, retry}));
    EXPECT_NE(first, retry);
    for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, AClientDestroyedWithRequestsInFlightCallsNoCompletion) {
    bool called = false;
    {
        // The inner scope destroys the client while its request still waits at the gate.
        HttpClient shortLived;
        shortLived.Send("GET", server.Url("/slow"), {}, {}, {}, [&](const HttpResponse&) { called = true; });
        // Pumps for at least 20 ms, so the transfer can get under way before the client goes.
        for (int i = 0; i < 20; ++i) {
            shortLived.Pump();
            std::this_thread::sleep_for(1ms);
        }
    }
    // Opened only after the client is gone; opening it earlier could let the request complete
    // normally.
    server.OpenGate();
    EXPECT_FALSE(called);
}

}  // namespace
