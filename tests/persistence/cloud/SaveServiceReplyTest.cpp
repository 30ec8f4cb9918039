/*
 * Feeds tables of raw reply texts to the two functions that read the service's answers.
 * TransferAddress gives an address, or nothing together with a description of the problem;
 * UploadRecord gives a number as text for each reply, even an unreadable one. The tables pin down
 * which fields must be present and of which JSON type.
 */
#include <gtest/gtest.h>

#include "persistence/cloud/SaveServiceReply.h"
#include "platform/engine/Log.h"

namespace Ridgefell {
namespace {

TEST(SaveServiceReplyTest, TransferAddressIsTakenOnlyFromASuccessfulReplyWithAnHttpAddress) {
    engine::Log::SetEcho(false);
    struct Case {
        std::optional<std::string> reply;
        std::optional<std::string> address;
    };
    // The msg field must be present but may be null. The code must be the integer 0, so "0" and
    // 0.0 are refused. The scheme is compared without regard to case, and the address comes back
    // as it was written.
    const Case cases[] = {
        {R"({"code":0,"msg":"ok","res":"https://files.example/u?sig=1"})", "https://files.example/u?sig=1"},
        {R"({"code":0,"msg":null,"res":"HTTP://files.example/u"})", "HTTP://files.example/u"},
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"not json", std::nullopt},
        {R"(["code",0])", std::nullopt},
        {R"({"code":0,"msg":"ok"})", std::nullopt},
        {R"({"code":0,"res":"https://files.example/u"})", std::nullopt},
        {R"({"code":"0","msg":"ok","res":"https://files.example/u"})", std::nullopt},
        {R"({"code":0.0,"msg":"ok","res":"https://files.example/u"})", std::nullopt},
        {R"({"code":0,"msg":"ok","res":17})", std::nullopt},
        {R"({"code":4,"msg":"no save","res":"https://files.example/u"})", std::nullopt},
        {R"({"code":0,"msg":"ok","res":null})", std::nullopt},
        {R"({"code":0,"msg":"ok","res":""})", std::nullopt},
        {R"({"code":0,"msg":"ok","res":"file:///etc/passwd"})", std::nullopt},
        {R"({"code":0,"msg":"ok","res":"ftp://files.example/u"})", std::nullopt},
        {R"({"code":0,"msg":"ok","res":"files.example/u"})", std::nullopt},
    };
    for (const auto& [reply, address] : cases) {
        // Made anew for each case, because the check below expects it to be filled exactly when
        // there is no address.
        std::string problem;
        EXPECT_EQ(SaveServiceReply::TransferAddress(reply, problem), address) << reply.value_or("<null>");
        EXPECT_EQ(problem.empty(), address.has_value()) << problem;
    }
}

TEST(SaveServiceReplyTest, UploadRecordGivesMillisecondsOrANegativeCode) {
    // Has to exist before the loop, since the last check looks for an error logged while the table
    // runs.
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    struct Case {
        std::optional<std::string> reply;
        // A non-zero code is returned as a negative number whatever its sign, so 3 and -3 both
        // give "-3". The smallest 64-bit integer has no positive counterpart and must come through
        // unchanged. Replies that cannot be read give "-1000".
        std::string record;
    };
    // The seconds are cut toward zero before being multiplied by 1000: 1.9 gives 1000, 0.5 gives 0
    // and -2.5 gives -2000. 1.7e9 counts as floating point because of its exponent, while 5 and
    // "5.0" have the wrong type. 1e300 is beyond a 64-bit integer and is refused. An object
    // without utime gives 0, but a missing or null res is an error.
    const Case cases[] = {
        {std::nullopt, "-1000"},
        {"", "-1000"},
        {R"({"code":3,"msg":"","res":{}})", "-3"},
        {R"({"code":-3,"msg":"","res":{}})", "-3"},
        {R"({"code":-9223372036854775808,"msg":"","res":{}})", "-9223372036854775808"},
        {R"({"code":0,"msg":"","res":{"utime":1.9}})", "1000"},
        {R"({"code":0,"msg":"","res":{"utime":0.5}})", "0"},
        {R"({"code":0,"msg":"","res":{"utime":1.7e9}})", "1700000000000"},
        {R"({"code":0,"msg":"","res":{"utime":-2.5}})", "-2000"},
        {R"({"code":0,"msg":"","res":{}})", "0"},
        {R"({"code":0,"msg":"","res":{"utime":5}})", "-1000"},
        {R"({"code":0,"msg":"","res":{"utime":"5.0"}})", "-1000"},
        {R"({"code":0,"msg":"","res":{"utime":1e300}})", "-1000"},
        {R"({"code":0,"msg":"","res":"https://x"})", "-1000"},
        {R"({"code":0,"msg":"","res":null})", "-1000"},
        {R"({"code":0,"msg":""})", "-1000"},
        {"{broken", "-1000"},
    };
    for (const auto& [reply, record] : cases)
        EXPECT_EQ(SaveServiceReply::UploadRecord(reply), record) << reply.value_or("<null>");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetUploadRecord"));
}

}  // namespace
}  // namespace Ridgefell
