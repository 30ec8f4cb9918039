/*
 * Calls script functions from C++ and uses script objects through Delegate, std::function and
 * ScriptValue. The functions and objects come from Eval and work only while their environment
 * lives; a failed call is logged and answers a default value instead of throwing into C++. A
 * std::function can be made only for a signature registered with the environment beforehand.
 */
#include "tests/platform/script/ScriptFixture.h"

#include <functional>

namespace script_testing {
namespace {

using engine::LogLevel;
using DelegateTest = ScriptFixture;

TEST_F(DelegateTest, CallsAScriptFunctionWithConvertedArgumentsAndResult) {
    const auto add = env.Eval("(function (a, b, text) { return a + b + text.length; })", "t").As<script::Delegate>();
    // The script adds 2 + 3.5 + 4, the last being the length of "four". The result 9.5 loses its
    // fraction on the way to int, hence 9.
    EXPECT_EQ((add.Call<int>(2, 3.5, std::string("four"))), 9);
}

TEST_F(DelegateTest, AThrowingFunctionIsLoggedAndAnswersTheDefault) {
    const auto fails = env.Eval("(function failing() { throw new Error('no'); })", "cb").As<script::Delegate>();
    EXPECT_EQ(fails.Call<int>(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error: no"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "failing@cb:1"));
}

TEST_F(DelegateTest, EveryUseAfterDisposeIsALoggedNoOp) {
    env.AddModuleSupport();
    const auto callback = env.Eval("var calls = 0; (function () { return ++calls; })", "t").As<script::Delegate>();
    const auto object = env.Eval("({ value: 3, twice(x) { return 2 * x; } })", "t");
    // The copy is made while the environment is alive, to show that copies notice the disposal as
    // well.
    const script::Delegate copy = callback;
    ASSERT_EQ(callback.Call<int>(), 1);

    env.Dispose();
    // A second disposal must do no harm. The log is cleared afterwards so that only the uses below
    // are counted.
    env.Dispose();
    log.Clear();
    EXPECT_EQ(callback.Call<int>(), 0);
    EXPECT_EQ(copy.Call<int>(), 0);
    EXPECT_EQ(object.CallMethod<int>("twice", 4), 0);
    EXPECT_EQ(object.Get("value").As<int>(), 0);
    // One error for each of the four uses above. Reading the property and converting the missing
    // result together log just one.
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "after its script environment was disposed"));

    log.Clear();
    EXPECT_TRUE(env.Eval("1", "late").IsEmpty());
    env.Tick();
    env.WaitDebugger([] { FAIL() << "no wait after disposal"; });
    // Eval, Tick and WaitDebugger log one error each, and the continuation handed to WaitDebugger
    // must not run.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ScriptEnv.Eval after Dispose"));
}

TEST_F(DelegateTest, OnlyRegisteredShapesConvertToFunctions) {
    using Progress = std::function<void(float, std::string)>;
    using Query = std::function<std::int64_t(std::string, int)>;
    // Registration has to precede the conversions below, and the types must match the signature
    // exactly: result first for a function, arguments only for an action.
    env.RegisterAction<float, std::string>();
    env.RegisterFunction<std::int64_t, std::string, int>();
    env.Eval("var last = ''; var onProgress = (f, text) => { last = f + ':' + text; };"
             "var query = (name, serial) => BigInt(name.length) * 10000000000n + BigInt(serial);",
             "t");

    const Progress progress = env.Eval("onProgress", "t").As<Progress>();
    ASSERT_TRUE(progress);
    progress(0.5f, "half");
    EXPECT_EQ(EvalAs<std::string>("last"), "0.5:half");
    const Query query = env.Eval("query", "t").As<Query>();
    ASSERT_TRUE(query);
    // 3 * 10000000000 + 7 = 30000000007 is beyond 32 bits, so the result shows that the full
    // 64-bit value comes back.
    EXPECT_EQ(query("abc", 7), 30000000007);

    // The same script function is refused for a signature that was not registered: the result is
    // empty and the error is logged at the conversion, before any call.
    const auto unregistered = env.Eval("onProgress", "t").As<std::function<void(int)>>();
    EXPECT_FALSE(unregistered);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "callback shape not registered"));
    EXPECT_FALSE(env.Eval("null", "t").As<Progress>());
}

TEST_F(DelegateTest, ReflectionCallsNamedMethodsAndReadsAndWritesProperties) {
    const auto task = env.Eval("({ status: 3, name: 'walk', finish(code) { this.status = code; return this.name; } })",
                               "t");
    // The method writes through `this`, so the changed status read below proves that the object
    // itself was the receiver.
    EXPECT_EQ(task.CallMethod<std::string>("finish", 2), "walk");
    EXPECT_EQ(task.Get("status").As<int>(), 2);
    task.Set("name", std::string("ride"));
    EXPECT_EQ(task.Get("name").As<std::string>(), "ride");
    EXPECT_EQ(task.CallMethod<int>("missing"), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no method 'missing'"));
}

TEST_F(DelegateTest, ValuesOutliveTheCollector) {
    auto kept = env.Eval("({ marker: 'kept' })", "t");
    env.Eval("for (let i = 0; i < 20000; ++i) ({ garbage: [i, i + 1] });", "t");
    // After 20000 discarded objects a collection is requested explicitly. Only the C++ value still
    // refers to the marked object, so it must be what keeps it alive.
    JSGarbageCollect(env.Context());
    EXPECT_EQ(kept.Get("marker").As<std::string>(), "kept");
}

}  // namespace
}  // namespace script_testing
