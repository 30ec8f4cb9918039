// Script calls into native code through the runtime's native classes and through the
// generated bindings, next to bare JavaScriptCore callbacks doing the same work: a static
// method with an int argument and result (Math.Twice; VoPrefs.GetInt) and an instance method
// taking a three-component vector (Mover.Move; Bounds.Contains). Reported as nanoseconds per call.

#include "StaticWrap/BindingRegistry.h"
#include "persistence/cache/SaveCoreCache.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Bounds.h"
#include "platform/script/Convert.h"
#include "platform/script/NativeClass.h"
#include "platform/script/ScriptEnv.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Measures calls from JavaScript into native code by running a loop of 100,000 calls per
// iteration. Fixture sets up one script environment holding wrapped and bare forms of the same
// operations, and Run compiles a loop around one call and times it. The forms share their native
// work where possible, so the gap between two figures is mainly the cost of the call path. Loop
// overhead is included in every figure.
constexpr int kCallsPerLoop = 100000;

struct Mover {
    float x = 0, y = 0, z = 0;
};

// Reports every file as absent, so the scripts here come only from the strings passed to Eval.
struct NoModules : script::ModuleLoader {
    bool FileExists(const std::string&) override { return false; }
    std::string ReadFile(const std::string&, std::string&) override { return {}; }
};

JSValueRef Member(JSContextRef ctx, JSObjectRef object, JSStringRef name) {
    return JSObjectGetProperty(ctx, object, name, nullptr);
}

// The work both kinds of callback do.
void MoveBy(JSContextRef ctx, Mover& mover, JSValueRef vector) {
    // The property names are created once and shared by both Move forms, so making strings is not
    // part of the cost per call.
    static const script::JsString x("x"), y("y"), z("z");
    JSObjectRef v = JSValueToObject(ctx, vector, nullptr);
    mover.x += script::Convert<float>::From(ctx, Member(ctx, v, x.get()));
    mover.y += script::Convert<float>::From(ctx, Member(ctx, v, y.get()));
    mover.z += script::Convert<float>::From(ctx, Member(ctx, v, z.get()));
}

// Registered both as Bench.Math.Twice and as bareTwice, so the two static benchmarks run this same
// function. The largest argument is 99,999, and its double fits an int.
JSValueRef Twice(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t, const JSValueRef argv[], JSValueRef*) {
    return script::Convert<int>::To(ctx, 2 * script::Convert<int>::From(ctx, argv[0]));
}

JSValueRef RuntimeMove(JSContextRef ctx, JSObjectRef, JSObjectRef self, size_t, const JSValueRef argv[], JSValueRef*) {
    // The wrapped form looks up the native object behind the script object and does nothing when
    // there is none.
    if (Mover* mover = script::NativeSelf<Mover>(self)) MoveBy(ctx, *mover, argv[0]);
    return JSValueMakeUndefined(ctx);
}

JSValueRef BareMove(JSContextRef ctx, JSObjectRef, JSObjectRef self, size_t, const JSValueRef argv[], JSValueRef*) {
    // The bare form casts the private slot unchecked. bareMover and bareBounds are made from one
    // class, so script code must call Move only on the first and Contains only on the second.
    MoveBy(ctx, *static_cast<Mover*>(JSObjectGetPrivate(self)), argv[0]);
    return JSValueMakeUndefined(ctx);
}

JSValueRef BareGetInt(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t, const JSValueRef argv[], JSValueRef*) {
    return script::Convert<int>::To(ctx, Ridgefell::VoPrefs::GetInt(script::Convert<std::string>::From(ctx, argv[0]),
                                                                     script::Convert<int>::From(ctx, argv[1])));
}

JSValueRef BareContains(JSContextRef ctx, JSObjectRef, JSObjectRef self, size_t, const JSValueRef argv[], JSValueRef*) {
    static const script::JsString x("x"), y("y"), z("z");
    JSObjectRef v = JSValueToObject(ctx, argv[0], nullptr);
    const engine::Vector3 point(script::Convert<float>::From(ctx, Member(ctx, v, x.get())),
                                script::Convert<float>::From(ctx, Member(ctx, v, y.get())),
                                script::Convert<float>::From(ctx, Member(ctx, v, z.get())));
    return script::Convert<bool>::To(ctx, static_cast<engine::Bounds*>(JSObjectGetPrivate(self))->Contains(point));
}

// Adopt receives the mover as a shared pointer, so nothing here deletes it.
script::NativeHandle MakeMover(JSContextRef ctx, size_t, const JSValueRef[], JSValueRef*) {
    return script::ScriptEnv::Of(ctx)->Adopt(script::TypeTagOf<Mover>(), std::make_shared<Mover>());
}

class Fixture {
public:
    Fixture() : env_(std::make_shared<NoModules>(), -1) {
        env_.AddModuleSupport();
        StaticWrap::BindingRegistry::AddRegisterInfoGetters(env_);
        auto store = std::make_shared<Ridgefell::SaveCoreCache>();
        store->Init("", "");
        store->SaveInt("coins", 5);
        // A static pointer that outlives the fixture unless cleared, which is why the destructor
        // resets it.
        Ridgefell::VoPrefs::saveCore = store;
        script::NativeClassSpec math;
        math.path = "Bench.Math";
        // Math has only static methods and no native instance, so any type with an otherwise
        // unused tag will do; Fixture serves as that type.
        math.tag = script::TypeTagOf<Fixture>();
        math.staticMethods = {{"Twice", Twice}};
        env_.RegisterClass(math);
        script::NativeClassSpec mover;
        mover.path = "Bench.Mover";
        mover.tag = script::TypeTagOf<Mover>();
        mover.constructor = MakeMover;
        mover.methods = {{"Move", RuntimeMove}};
        env_.RegisterClass(mover);

        // The bare forms: a plain function and a class whose private slot is the address.
        JSContextRef ctx = env_.Context();
        script::JsString name("bareTwice");
        JSObjectSetProperty(ctx, JSContextGetGlobalObject(ctx), name.get(),
                            JSObjectMakeFunctionWithCallback(ctx, name.get(), Twice), 0, nullptr);
        script::JsString getInt("bareGetInt");
        JSObjectSetProperty(ctx, JSContextGetGlobalObject(ctx), getInt.get(),
                            JSObjectMakeFunctionWithCallback(ctx, getInt.get(), BareGetInt), 0, nullptr);
        // The entry of null pointers ends the list, as JavaScriptCore requires.
        JSStaticFunction functions[] = {{"Move", BareMove, 0}, {"Contains", BareContains, 0}, {nullptr, nullptr, 0}};
        JSClassDefinition definition = kJSClassDefinitionEmpty;
        definition.className = "BareMover";
        definition.staticFunctions = functions;
        // The reference created here is held until the destructor releases it. The objects made
        // from the class carry addresses of this fixture's members, so the fixture must not be
        // moved or copied.
        bareClass_ = JSClassCreate(&definition);
        JSObjectSetProperty(ctx, JSContextGetGlobalObject(ctx), script::JsString("bareMover").get(),
                            JSObjectMake(ctx, bareClass_, &bareMover_), 0, nullptr);
        JSObjectSetProperty(ctx, JSContextGetGlobalObject(ctx), script::JsString("bareBounds").get(),
                            JSObjectMake(ctx, bareClass_, &bareBounds_), 0, nullptr);
        // Runs last because it reads the registered classes and the bare function set above. The
        // variables are global, so the functions compiled later by Loop can see them.
        env_.Eval("var N = require('native').Bench; var mover = new N.Mover(); var v = { x: 1, y: 2, z: 3 };"
                  "var math = N.Math; var bareMath = { Twice: bareTwice };"
                  "var E = require('native').engine; var VoPrefs = require('native').Ridgefell.VoPrefs;"
                  "var bounds = new E.Bounds(E.Vector3.zero, new E.Vector3(10, 10, 10)); var point = E.Vector3.one; var boxedPoint = new E.Vector3(1, 1, 1);",
                  "setup");
    }
    ~Fixture() {
        // The environment goes first, while the store, the class and the native members its script
        // objects refer to still exist.
        env_.Dispose();
        Ridgefell::VoPrefs::saveCore.reset();
        JSClassRelease(bareClass_);
    }

    // Wraps the body in a function of n that returns the sum s. With "s += math.Twice(i);" and n =
    // 100,000 it returns 100,000 * 99,999 = 9,999,900,000, which is too large for a 32-bit int, so
    // Run asks for a double. Bodies that do not add to s return 0.
    script::Delegate Loop(const char* body) {
        return env_.Eval(std::string("(function (n) { let s = 0; for (let i = 0; i < n; ++i) { ") + body +
                             " } return s; })",
                         "loop")
            .As<script::Delegate>();
    }

private:
    script::ScriptEnv env_;
    JSClassRef bareClass_ = nullptr;
    Mover bareMover_;
    // Uses the same two vectors as the script's bounds object, so both forms test against the same
    // box.
    engine::Bounds bareBounds_{{0, 0, 0}, {10, 10, 10}};
};

void Run(benchmark::State& state, const char* body) {
    engine::Log::SetEcho(false);
    Fixture fixture;
    // Declared after the fixture, so the delegate is destroyed before the environment it belongs
    // to is disposed.
    const script::Delegate loop = fixture.Loop(body);
    for (auto _ : state) benchmark::DoNotOptimize(loop.Call<double>(kCallsPerLoop));
    // Seconds per call, shown with an SI prefix ("250n" is 250 ns).
    state.counters["per_call"] = benchmark::Counter(
        kCallsPerLoop, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void StaticIntRuntime(benchmark::State& state) { Run(state, "s += math.Twice(i);"); }
void StaticIntBare(benchmark::State& state) { Run(state, "s += bareMath.Twice(i);"); }
void InstanceVectorRuntime(benchmark::State& state) { Run(state, "mover.Move(v);"); }
void InstanceVectorBare(benchmark::State& state) { Run(state, "bareMover.Move(v);"); }

void StaticIntGenerated(benchmark::State& state) { Run(state, "s += VoPrefs.GetInt('coins', i);"); }
// The loop index is passed as the second argument on both sides, so each call converts one string
// and one changing int.
void StaticIntGeneratedBare(benchmark::State& state) { Run(state, "s += bareGetInt('coins', i);"); }
void InstanceVectorGenerated(benchmark::State& state) { Run(state, "s += bounds.Contains(point);"); }
void InstanceVectorGeneratedBoxed(benchmark::State& state) { Run(state, "s += bounds.Contains(boxedPoint);"); }
// Passes the plain object { x: 1, y: 2, z: 3 } where the generated forms pass engine vectors. Both
// points lie inside the box, so the outcome of the test is the same.
void InstanceVectorGeneratedBare(benchmark::State& state) { Run(state, "s += bareBounds.Contains(v);"); }

BENCHMARK(StaticIntRuntime);
BENCHMARK(StaticIntBare);
BENCHMARK(InstanceVectorRuntime);
BENCHMARK(InstanceVectorBare);
BENCHMARK(StaticIntGenerated);
BENCHMARK(StaticIntGeneratedBare);
BENCHMARK(InstanceVectorGenerated);
BENCHMARK(InstanceVectorGeneratedBoxed);
BENCHMARK(InstanceVectorGeneratedBare);

}  // namespace

BENCHMARK_MAIN();
