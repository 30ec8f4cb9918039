/*
 * Runs source text through Eval and checks what comes back and what is logged. A chunk answers the
 * value of its last expression; one that fails to parse or throws answers an empty value and logs
 * an error with the chunk's name. Chunks of one environment share their globals.
 */
#include "tests/platform/script/ScriptFixture.h"

namespace script_testing {
namespace {

using engine::LogLevel;
using EvalTest = ScriptFixture;

TEST_F(EvalTest, AnswersTheCompletionValue) {
    EXPECT_EQ(EvalAs<int>("20 + 22"), 42);
    EXPECT_EQ(EvalAs<std::string>("'Grüße, ' + 'Ridgefell'"), "Grüße, Ridgefell");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(EvalTest, ScriptErrorIsLoggedWithChunkNameMessageAndStack) {
    const script::ScriptValue result = env.Eval("function explode() { throw new Error('boom'); }\nexplode();", "start");
    EXPECT_TRUE(result.IsEmpty());
    const auto errors = log.Messages(LogLevel::Error);
    // One failure must give a single entry that holds the chunk name, the message and the stack
    // together.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("chunk 'start'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Error: boom"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("explode@start:1"), std::string::npos) << errors[0];
}

TEST_F(EvalTest, SyntaxErrorIsLogged) {
    EXPECT_TRUE(env.Eval("let = = 1", "broken").IsEmpty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SyntaxError"));
}

TEST_F(EvalTest, GlobalsPersistBetweenChunks) {
    env.Eval("var counter = 1;", "a");
    // `var` at the top level of a chunk makes a global, so a chunk with another name can still
    // change it.
    env.Eval("counter += 1;", "b");
    EXPECT_EQ(EvalAs<int>("counter"), 2);
}

}  // namespace
}  // namespace script_testing
