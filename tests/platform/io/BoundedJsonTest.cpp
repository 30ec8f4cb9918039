/*
 * Checks the nesting bound that is applied to JSON text. FirstTooDeep finds the bracket that goes
 * one level too far, and both parse functions refuse such text: Parse returns a discarded value
 * and warns, ParseOrThrow raises the parser's error type. The bound for parsing comes from the
 * process-wide InputLimits, which the fixture sets to 3 and restores afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"
#include "platform/io/BoundedJson.h"

namespace {

namespace BoundedJson = engine::BoundedJson;

// Nested(2, "7") gives "[[7]]".
std::string Nested(int depth, const std::string& inner = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

class BoundedJsonTest : public ::testing::Test {
protected:
    BoundedJsonTest() { engine::InputLimits::Current().jsonDepth = 3; }
    ~BoundedJsonTest() override { engine::InputLimits::Current() = {}; }
};

TEST_F(BoundedJsonTest, CountsOnlyTheBracketsThatOpenLevels) {
    struct Case {
        std::string text;
        std::size_t tooDeepAt;
    };
    const Case cases[] = {
        {Nested(3), std::string::npos},
        {Nested(4), 3},
        {R"({"a":[{"b":1}]})", std::string::npos},
        {R"({"a":[{"b":[1]}]})", 11},
        // Siblings do not add up.
        {"[[[]],[[]],[[]]]", std::string::npos},
        // Brackets inside texts, escaped quotes included, are not levels.
        {R"([["[[[[", "\"[[[[", "\\"]])", std::string::npos},
        {R"([["\\"],[[[]]]])", 10},
    };
    // The offsets count from zero: in "[[[[" the fourth bracket is at 3. In the last case the
    // escaped backslash lets the text end at its second quote, so the brackets after it count
    // again and the one at 10 opens level four.
    for (const auto& c : cases) EXPECT_EQ(BoundedJson::FirstTooDeep(c.text, 3), c.tooDeepAt) << c.text;
}

TEST_F(BoundedJsonTest, ParseRefusesTooDeepTextWithAWarningNamingItsSource) {
    engine::LogCapture log;
    EXPECT_EQ(BoundedJson::Parse(Nested(3, "7"), "ok.json"), nlohmann::json::parse("[[[7]]]"));
    // Merely malformed text is discarded without a warning; only excessive depth is logged.
    EXPECT_TRUE(BoundedJson::Parse("[1,", "bad.json").is_discarded());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

    EXPECT_TRUE(BoundedJson::Parse<nlohmann::ordered_json>(Nested(4), "deep.json").is_discarded());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'deep.json'"));
    // The message counts bytes from one, so the bracket at offset 3 is byte 4.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "nested deeper than 3 levels at byte 4"));
}

TEST_F(BoundedJsonTest, ParseOrThrowRaisesTheParsersOwnError) {
    EXPECT_EQ(BoundedJson::ParseOrThrow(R"({"a":[1]})")["a"][0], 1);
    EXPECT_THROW(BoundedJson::ParseOrThrow("{"), nlohmann::json::parse_error);
    try {
        BoundedJson::ParseOrThrow<nlohmann::ordered_json>(Nested(4));
        FAIL();
    } catch (const nlohmann::json::parse_error& error) {
        EXPECT_NE(std::string(error.what()).find("nested deeper than 3 levels"), std::string::npos) << error.what();
    }
}

TEST_F(BoundedJsonTest, TheDefaultBoundRefusesNestingThatWouldOverflowTheStack) {
    // Drops the fixture's bound of 3 so that the default one is tested.
    engine::InputLimits::Current() = {};
    EXPECT_TRUE(BoundedJson::Parse(Nested(100000), "hostile").is_discarded());
    // The bound is inclusive: nesting exactly as deep as the limit still parses.
    EXPECT_FALSE(BoundedJson::Parse(Nested(engine::InputLimits{}.jsonDepth), "deep but fine").is_discarded());
}

}  // namespace
