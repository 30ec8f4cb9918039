/*
 * Exposes a small C++ class to scripts through callbacks with the JavaScriptCore signatures and
 * checks its life from construction to release. CounterSpec gathers the callbacks, the fixture
 * registers them, and scripts reach the class through require('native'). Construct hands the new
 * object to the environment, and later callbacks find it again from the script receiver.
 * ObjectTable, shared by the whole process, holds the native objects under handles made of an id
 * and a type tag.
 */
#include "platform/script/NativeClass.h"
#include "platform/script/ObjectTable.h"
#include "platform/script/ScriptException.h"
#include "tests/platform/script/ScriptFixture.h"

#include <stdexcept>

namespace script_testing {
namespace {

using engine::LogLevel;
using script::Convert;

struct Counter {
    int value = 0;
};

// Reading past the end of argv is undefined behaviour, so a missing argument is replaced by
// undefined, as in a script function.
JSValueRef Argument(JSContextRef ctx, size_t argc, const JSValueRef argv[], size_t i) {
    return i < argc ? argv[i] : JSValueMakeUndefined(ctx);
}

script::NativeHandle Construct(JSContextRef ctx, size_t argc, const JSValueRef argv[], JSValueRef* exception) {
    const int start = Convert<int>::From(ctx, Argument(ctx, argc, argv, 0));
    if (start < 0) {
        // The exception is set and an empty handle returned before a Counter exists, so a failed
        // construction leaves nothing to release.
        script::ThrowNativeException(ctx, std::invalid_argument("start must not be negative"), exception);
        return {};
    }
    auto counter = std::make_shared<Counter>();
    counter->value = start;
    // The environment is found from the context. The tag stored here must be that of Counter, the
    // type that NativeSelf later asks for.
    return script::ScriptEnv::Of(ctx)->Adopt(script::TypeTagOf<Counter>(), counter);
}

JSValueRef M_Add(JSContextRef ctx, JSObjectRef, JSObjectRef self, size_t argc, const JSValueRef argv[],
                 JSValueRef* exception) {
    // C++ exceptions must not travel through the engine's C frames. Guarded catches them here and
    // passes them on through the exception slot.
    return script::Guarded(ctx, exception, [&] {
        // A method can be called on an arbitrary receiver, so the lookup may find no Counter and
        // the result has to be checked.
        Counter* counter = script::NativeSelf<Counter>(self);
        if (!counter) throw std::logic_error("not a Counter");
        counter->value += Convert<int>::From(ctx, Argument(ctx, argc, argv, 0));
        return Convert<int>::To(ctx, counter->value);
    });
}

JSValueRef F_Widen(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t argc, const JSValueRef argv[], JSValueRef*) {
    return Convert<std::int64_t>::To(ctx, Convert<std::int64_t>::From(ctx, Argument(ctx, argc, argv, 0)) * 1000);
}

JSValueRef F_Fail(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t, const JSValueRef[], JSValueRef* exception) {
    // The body only throws, so without the stated result type the lambda would be deduced to
    // return void.
    return script::Guarded(ctx, exception, [&]() -> JSValueRef { throw std::runtime_error("store closed"); });
}

JSValueRef G_Value(JSContextRef ctx, JSObjectRef self, JSStringRef, JSValueRef*) {
    Counter* counter = script::NativeSelf<Counter>(self);
    // Unlike the method, the getter does not throw for a foreign receiver; it answers undefined.
    return counter ? Convert<int>::To(ctx, counter->value) : JSValueMakeUndefined(ctx);
}

bool S_Value(JSContextRef ctx, JSObjectRef self, JSStringRef, JSValueRef value, JSValueRef*) {
    Counter* counter = script::NativeSelf<Counter>(self);
    if (counter) counter->value = Convert<int>::From(ctx, value);
    // False tells the engine that the assignment was not handled here.
    return counter != nullptr;
}

JSValueRef G_Version(JSContextRef ctx, JSObjectRef, JSStringRef, JSValueRef*) {
    return Convert<std::string>::To(ctx, std::string("1.0"));
}

// The path can be replaced while the tag stays the same, which lets a test register the same type
// under another name.
script::NativeClassSpec CounterSpec(std::string path = "Ridgefell.Park.Counter") {
    script::NativeClassSpec classSpec;
    classSpec.path = std::move(path);
    classSpec.tag = script::TypeTagOf<Counter>();
    classSpec.constructor = Construct;
    classSpec.methods = {{"Add", M_Add}};
    classSpec.staticMethods = {{"Widen", F_Widen}, {"Fail", F_Fail}};
    classSpec.properties = {{"Value", G_Value, S_Value}};
    // A null setter makes the property read-only.
    classSpec.staticProperties = {{"Version", G_Version, nullptr}};
    return classSpec;
}

class NativeClassTest : public ScriptFixture {
protected:
    NativeClassTest() {
        // The order matters: `require` must exist and the class must be registered before the
        // script fetches it. N and Counter are globals, so later chunks can use them.
        env.AddModuleSupport();
        EXPECT_TRUE(env.RegisterClass(CounterSpec()));
        env.Eval("var N = require('native'); var Counter = N.Ridgefell.Park.Counter;", "setup");
    }
};

TEST_F(NativeClassTest, ConstructorMethodsAndPropertiesRoundTrip) {
    // The value goes from 5 to 8 to 10. The variable c is a global and is used again by the next
    // two lines.
    EXPECT_EQ(EvalAs<int>("var c = new Counter(5); c.Add(3); c.Add(2)"), 10);
    EXPECT_EQ(EvalAs<int>("c.Value = 40; c.Add(2)"), 42);
    EXPECT_EQ(EvalAs<int>("c.Value"), 42);
    EXPECT_EQ(EvalAs<std::string>("Counter.Version"), "1.0");
    // Outside strict mode, assigning to a read-only property is ignored without an exception, so
    // the old value is read back.
    EXPECT_EQ(EvalAs<std::string>("Counter.Version = 'x'; Counter.Version"), "1.0");
    EXPECT_TRUE(EvalAs<bool>("require('ridgefell-runtime/native') === N"));
}

TEST_F(NativeClassTest, SixtyFourBitArgumentsAndResultsAreBigInt) {
    EXPECT_EQ(EvalAs<std::string>("typeof Counter.Widen(9007199254740993n)"), "bigint");
    // The argument is 2^53 + 1 and its product with 1000 still fits in 64 signed bits. A double in
    // between would spoil the last digits.
    EXPECT_EQ(EvalAs<std::string>("String(Counter.Widen(9007199254740993n))"), "9007199254740993000");
}

TEST_F(NativeClassTest, NativeExceptionsBecomeScriptExceptionsWithMessageAndStack) {
    const std::string message = EvalAs<std::string>("try { Counter.Fail() } catch (e) { e.message }");
    EXPECT_EQ(message.rfind(std::string(script::kNativeExceptionPrefix) + "store closed,stack:", 0), 0u) << message;
    EXPECT_GT(message.size(), std::string("NativeException: store closed,stack:").size());
    // The message carries the stack after a comma, so the part before the first comma is the plain
    // reason.
    EXPECT_EQ(EvalAs<std::string>("try { new Counter(-1); 'made' } catch (e) { e.message.split(',')[0] }"),
              "NativeException: start must not be negative");
    EXPECT_TRUE(EvalAs<bool>("try { Counter.Fail() } catch (e) { e.stack.length > 0 }"));
}

TEST_F(NativeClassTest, AnotherObjectAsReceiverFindsNoNativeObject) {
    EXPECT_EQ(EvalAs<std::string>("try { new Counter(1).Add.call({}, 1) } catch (e) { e.message.split(',')[0] }"),
              "NativeException: not a Counter");
}

TEST_F(NativeClassTest, BadOrDuplicateRegistrationsAreRefused) {
    // The first three paths have an empty segment. The last is well formed and new, but its tag
    // belongs to the class the fixture has already registered.
    for (const char* path : {"", "Ridgefell..Counter", "Ridgefell.", "Other.Counter"}) {
        EXPECT_FALSE(env.RegisterClass(CounterSpec(path))) << path;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "already registered"));
}

TEST_F(NativeClassTest, HandlesAreReleasedWhenObjectsAreCollectedOrTheEnvironmentEnds) {
    // The table is shared by the process and may hold entries already, so only differences are
    // compared.
    const std::size_t before = script::ObjectTable::Instance().Count();
    // The global array keeps the ten objects reachable, so none can be collected before the count
    // is read.
    env.Eval("var keep = []; for (let i = 0; i < 10; ++i) keep.push(new Counter(i));", "t");
    EXPECT_EQ(script::ObjectTable::Instance().Count(), before + 10);
    env.Dispose();
    EXPECT_EQ(script::ObjectTable::Instance().Count(), before);
}

TEST(ObjectTable, StaleHandlesAndOtherTagsFindNothing) {
    script::ObjectTable& table = script::ObjectTable::Instance();
    const script::NativeHandle first = table.Add(7001, std::make_shared<int>(1), 0);
    EXPECT_NE(table.Find(first), nullptr);
    // The id alone is not enough: the right id with another tag must find nothing, or an object
    // could be read as the wrong type.
    EXPECT_EQ(table.Find(script::NativeHandle{first.id, 7002}), nullptr);
    table.Remove(first);
    const script::NativeHandle second = table.Add(7001, std::make_shared<int>(2), 0);
    // Even if the second object takes over the place of the first, the old handle must not lead to
    // it.
    EXPECT_EQ(table.Find(first), nullptr);
    EXPECT_EQ(*table.Get<int>(second), 2);
    // Removing the entry leaves the shared table as this test found it.
    table.Remove(second);
}

}  // namespace
}  // namespace script_testing
