/*
 * Tests the web request component on its own: how it builds query strings, what it sends, and how
 * results reach the callbacks. Run() hands a callback to a sending function and steps frames until
 * it is called. Replies are delivered while frames are stepped, not at the moment they arrive;
 * destroying the component is the exception and answers open requests at once. The text callbacks
 * get nullopt for a failed request, while SendRequest passes on the finished response with its
 * status and body.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "persistence/cloud/ArgumentOutOfRangeError.h"
#include "platform/engine/Lifetime.h"
#include "tests/persistence/cloud/CloudSaveFixture.h"
#include "tests/platform/web/LoopbackServer.h"

namespace cloud_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;
using Parameters = WebRequest::Parameters;

TEST(WebRequestQueryTest, JoinsPercentEncodedPairsInTheirOrder) {
    struct Case {
        std::optional<Parameters> parameters;
        std::string expected;
    };
    // No parameters leave the address as it is, but an empty list still adds the question mark.
    // Pairs keep the order given, so z stays ahead of a. A space becomes %20 and not a plus sign,
    // the characters -._~ stay, and other text is encoded byte by byte in UTF-8: Å is the two
    // bytes C3 85 and gives %C3%85.
    const Case cases[] = {
        {std::nullopt, "http://h/p"},
        {Parameters{}, "http://h/p?"},
        {Parameters{{"uid", "7"}}, "http://h/p?uid=7"},
        {Parameters{{"z", "1"}, {"a", "2"}}, "http://h/p?z=1&a=2"},
        {Parameters{{"a b", "x&y=z"}, {"k", "-._~"}}, "http://h/p?a%20b=x%26y%3Dz&k=-._~"},
        {Parameters{{"name", "Åsa/日"}}, "http://h/p?name=%C3%85sa%2F%E6%97%A5"},
    };
    for (const auto& [parameters, expected] : cases) EXPECT_EQ(WebRequest::JointParametersWithUrl("http://h/p", parameters), expected);
}

class WebRequestTest : public CloudSaveTest {
protected:
    // Sends through the component and steps frames until the callback ran.
    std::optional<std::string> Run(const std::function<void(WebRequest::TextCallback)>& send) {
        // The outer optional tells whether the callback ran, the inner one holds the reply. A
        // single optional could not tell a failed request from one still under way.
        std::optional<std::optional<std::string>> got;
        send([&](const std::optional<std::string>& reply) { got = reply; });
        RunUntil([&] { return got.has_value(); });
        EXPECT_TRUE(got.has_value());
        // A callback that never ran also ends up as nullopt here, so the check above is what tells
        // the two apart.
        return got.value_or(std::nullopt);
    }
};

TEST_F(WebRequestTest, GetPostAndPutCarryWhatTheyAreGiven) {
    const Parameters header{{"debug", "true"}};
    EXPECT_THAT(Run([&](auto callback) {
                    web->Get(service.Url("/v1/get_info"), Parameters{{"package_name", "p"}, {"uid", "u 1"}}, header,
                             callback);
                }),
                ::testing::Optional(::testing::HasSubstr("utime")));
    // The ampersand must be encoded in the form body, or the server would read it as the start of
    // a second field.
    EXPECT_EQ(Run([&](auto callback) { web->Post(service.Url("/v1/upload/complete"), Parameters{{"uid", "u&1"}}, header, callback); }),
              "");
    EXPECT_EQ(Run([&](auto callback) { web->Put(service.Url("/files/upload"), {0, 1, 2, 255}, callback); }), "");

    const auto seen = service.Requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_THAT(seen[0].params, UnorderedElementsAre(Pair("package_name", "p"), Pair("uid", "u 1")));
    EXPECT_EQ(seen[0].debugHeader, "true");
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_THAT(seen[1].params, ElementsAre(Pair("uid", "u&1")));
    EXPECT_EQ(seen[1].debugHeader, "true");
    EXPECT_EQ(seen[2].method, "PUT");
    // The length is given because the literal starts with a zero byte; without it the string would
    // be empty.
    EXPECT_EQ(seen[2].body, std::string("\0\1\2\xff", 4));
    EXPECT_EQ(seen[2].debugHeader, std::nullopt);
    EXPECT_EQ(web->PendingCount(), 0u);
}

TEST_F(WebRequestTest, RepliesArriveInALaterFrame) {
    bool called = false;
    web->Get(service.Url("/v1/get_info"), [&](const auto&) { called = true; });
    // Gives the reply time to arrive while no frame is stepped, so a callback run straight from a
    // background thread would show up in the next check.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(called);
    RunUntil([&] { return called; });
    EXPECT_TRUE(called);
}

TEST_F(WebRequestTest, ErrorStatusesBrokenTransfersAndTimeOutsGiveNull) {
    // Both limits are well under the five seconds that the stalled path may wait.
    web->timeouts = {std::chrono::milliseconds(1000), std::chrono::milliseconds(300)};
    service.Answer("/v1/upload", "server trouble", 500);
    service.Answer("/v1/download", "gone", 404);
    service.CutOff("/files/save");
    service.Stall("/v1/get_info");
    web_testing::ClosedPort closed;
    for (const std::string& url : {service.Url("/v1/upload"), service.Url("/v1/download"), service.Url("/files/save"),
                                   service.Url("/v1/get_info"), closed.Url("/v1/upload")}) {
        EXPECT_EQ(Run([&](auto callback) { web->Get(url, callback); }), std::nullopt) << url;
    }
}

TEST_F(WebRequestTest, SendRequestHandsOverAFailedRequestAsItFinished) {
    service.Answer("/v1/upload", "server trouble", 503);
    std::optional<framework::HttpResponse> finished;
    web->SendRequest(WebRequest::RequestMethod::Get, service.Url("/v1/upload"), std::nullopt, {}, {},
                     [&](const framework::HttpResponse& response) { finished = response; });
    RunUntil([&] { return finished.has_value(); });
    ASSERT_TRUE(finished.has_value());
    // The same status gives only nullopt through Get; here the code and the error text both come
    // through.
    EXPECT_EQ(finished->StatusCode, 503);
    EXPECT_EQ(std::string(finished->Body.begin(), finished->Body.end()), "server trouble");
}

TEST_F(WebRequestTest, AMethodOutsideTheEnumerationIsRefusedNamingIt) {
    try {
        web->Request(static_cast<WebRequest::RequestMethod>(3), service.Url("/v1/upload"), std::nullopt, {}, {}, nullptr);
        // Reached only when nothing was thrown; without it the test would pass in that case.
        FAIL() << "no error raised";
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName(), "method");
    }
    // A refused request must not be left counted as pending.
    EXPECT_EQ(web->PendingCount(), 0u);
}

TEST_F(WebRequestTest, DestroyingTheComponentFailsTheRequestsUnderWay) {
    service.Stall("/v1/get_info");
    int nulls = 0;
    // Adds 1 for a null and 100 for a real reply, so a total of 1 means exactly one call, and with
    // null. The stall keeps the real reply from arriving first.
    web->Get(service.Url("/v1/get_info"), [&](const auto& reply) { nulls += reply ? 100 : 1; });
    Frame();
    engine::DestroyImmediate(web);
    // No frame has run since the component was destroyed, so the callback was called during the
    // destruction itself.
    EXPECT_EQ(nulls, 1);
    // Further frames must not deliver a second answer for the same request.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(nulls, 1);
}

}  // namespace
}  // namespace cloud_testing
