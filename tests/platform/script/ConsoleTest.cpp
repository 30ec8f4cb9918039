// What the scripts write and what they leave unhandled reaches the engine log.

#include "tests/platform/script/ScriptFixture.h"

namespace script_testing {
namespace {

using engine::LogLevel;
using ConsoleTest = ScriptFixture;

TEST_F(ConsoleTest, ConsoleMethodsWriteAtTheirLevel) {
    struct Case {
        const char* call;
        LogLevel level;
        const char* line;
    };
    // Arguments are joined by single spaces. Null and undefined are written as words, a plain
    // object or array as JSON and a function as its source text.
    const Case cases[] = {
        {"console.log('rider', 3, true, null, undefined)", LogLevel::Info, "rider 3 true null undefined"},
        {"console.info({lift: 'A', seats: [1, 2]})", LogLevel::Info, "{\"lift\":\"A\",\"seats\":[1,2]}"},
        {"console.warn('wind', 12.5)", LogLevel::Warning, "wind 12.5"},
        {"console.error('crash in', function f() {})", LogLevel::Error, "crash in function f() {}"},
    };
    for (const Case& c : cases) {
        log.Clear();
        env.Eval(c.call, "console");
        const auto entries = log.Entries();
        ASSERT_EQ(entries.size(), 1u) << c.call;
        EXPECT_EQ(entries[0].level, c.level) << c.call;
        EXPECT_EQ(entries[0].message, c.line) << c.call;
    }
}

TEST_F(ConsoleTest, ErrorsAndCyclicObjectsAreDescribedNotLost) {
    // The error is only passed as an argument, never thrown, yet its message and stack must both
    // follow the text before it.
    env.Eval("function fall() { return new Error('fell off'); }\nconsole.error('ride:', fall());", "park.js");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ride: Error: fell off\nfall@park.js:1"));
    log.Clear();
    // JSON cannot express an object that contains itself, so the plain string form is expected in
    // its place.
    env.Eval("var loop = {}; loop.self = loop; console.log(loop)", "park.js");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[object Object]"));
}

TEST_F(ConsoleTest, UnhandledRejectionsAreLoggedWithTheirStack) {
    struct Case {
        const char* code;
        const char* logged;
    };
    const Case cases[] = {
        {"Promise.reject(new Error('no lift'))", "unhandled promise rejection: Error: no lift\nglobal code@async.js:1"},
        {"async function book() {\n  throw new Error('sold out');\n}\nbook();",
         "unhandled promise rejection: Error: sold out\nbook@async.js:2"},
        {"Promise.reject('plain text')", "unhandled promise rejection: plain text"},
    };
    for (const Case& c : cases) {
        log.Clear();
        env.Eval(c.code, "async.js");
        // A rejection may still find a handler while the chunk runs, so the log is read only after
        // this step of zero length.
        Advance(0);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.code;
    }
    log.Clear();
    // The handler is attached in the same chunk, before the step, so the rejection counts as
    // handled and leaves no error.
    env.Eval("Promise.reject(new Error('handled')).catch(function () {})", "async.js");
    Advance(0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ConsoleTest, ARepeatedErrorIsLoggedOnceWithARunningCountAndATotalAtDispose) {
    env.Eval("setInterval(function tick() { throw new Error('every frame'); }, 0)", "loop.js");
    // Each of the 25 steps throws once: the first error is logged whole and the other 24 are
    // repeats. The tenth repeat writes the running count and the twentieth writes nothing, which
    // leaves two lines.
    for (int i = 0; i < 25; ++i) Advance(16);
    auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // lets further stack lines follow.
    EXPECT_EQ(errors[0].rfind("script error in delegate: Error: every frame\ntick@loop.js:1", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1], "(repeated 10 times so far) script error in delegate: Error: every frame");
    // Another text is logged whole, the first one's count goes on.
    env.Eval("throw new Error('once')", "other.js");
    // Disposing writes the outstanding totals, so it must come before the log is read again. The
    // error thrown once has no repeats and gets no total: 2 lines from before, 1 for it and 1
    // total make 4.
    env.Dispose();
    errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[2].rfind("script error in chunk 'other.js': Error: once", 0), 0u);
    EXPECT_EQ(errors[3], "(repeated 24 times in all) script error in delegate: Error: every frame");
}

}  // namespace
}  // namespace script_testing
