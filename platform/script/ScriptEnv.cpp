/*
 * Owns one JavaScriptCore global context and what belongs to it: timers, watchdog, native classes,
 * reflected types and module support. Callbacks from JavaScriptCore receive only a context, so
 * they find their environment through a process-wide map that holds it from construction until
 * Dispose. The host runs code with Eval and calls Tick to run due timers and check the heap.
 * Native objects enter the scripts through Wrap, which stores them in the shared ObjectTable under
 * this environment's index. After Dispose, the guarded calls log an error and return an empty
 * result.
 */
#include "platform/script/ScriptEnv.h"

#include "platform/engine/Log.h"
#include "platform/script/ObjectTable.h"
#include "platform/script/ScriptConsole.h"
#include "platform/script/ScriptException.h"
#include "platform/script/SourceCheck.h"

#include <chrono>
#include <string>
#include <unordered_map>

namespace script {
namespace {

std::unordered_map<JSGlobalContextRef, ScriptEnv*>& Environments() {
    static std::unordered_map<JSGlobalContextRef, ScriptEnv*> environments;
    return environments;
}

// Read once at the end of each construction, so a hook affects only environments created after it
// is set.
ScriptEnv::CreationHook& CreationHookSlot() {
    static ScriptEnv::CreationHook hook = nullptr;
    return hook;
}

ScriptLimits& DefaultLimitsSlot() {
    static ScriptLimits limits;
    return limits;
}

// The index marks which table entries belong to an environment. It starts at 1, which keeps it
// apart from the 0 that an unused slot has as owner.
std::uint32_t NextIndex() {
    static std::uint32_t next = 1;
    return next++;
}

// Counts milliseconds from the moment this function is called, and does not jump when the system
// time is changed.
ScriptEnv::Clock SteadyClock() {
    const auto start = std::chrono::steady_clock::now();
    return [start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
}

JSValueRef AddTimer(JSContextRef ctx, size_t argc, const JSValueRef argv[], JSValueRef* exception, bool repeat) {
    ScriptEnv* env = ScriptEnv::Of(ctx);
    if (!env) return JSValueMakeUndefined(ctx);
    if (argc < 1 || !Convert<Delegate>::Fits(ctx, argv[0])) {
        return ThrowError(ctx, repeat ? "setInterval expects a function" : "setTimeout expects a function", exception);
    }
    // Arguments are callback, delay, then values for the callback: setTimeout(f, 50, "a", "b")
    // keeps "a" and "b". A missing delay counts as 0.
    const double delay = argc > 1 ? JSValueToNumber(ctx, argv[1], nullptr) : 0;
    std::vector<ScriptValue> args;
    for (size_t i = 2; i < argc; ++i) args.emplace_back(env->Token(), argv[i]);
    const int id = env->Timers().Add(Convert<Delegate>::From(ctx, argv[0]), std::move(args), delay, repeat, env->Now());
    return JSValueMakeNumber(ctx, id);
}

JSValueRef SetTimeout(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t argc, const JSValueRef argv[],
                      JSValueRef* exception) {
    return AddTimer(ctx, argc, argv, exception, false);
}

JSValueRef SetInterval(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t argc, const JSValueRef argv[],
                       JSValueRef* exception) {
    return AddTimer(ctx, argc, argv, exception, true);
}

// Serves clearTimeout and clearInterval alike, as in browsers.
JSValueRef ClearTimer(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t argc, const JSValueRef argv[], JSValueRef*) {
    ScriptEnv* env = ScriptEnv::Of(ctx);
    // Anything but a number is ignored without an error, so clearTimeout(undefined) does nothing.
    if (env && argc > 0 && JSValueIsNumber(ctx, argv[0])) env->Timers().Remove(Convert<std::int32_t>::From(ctx, argv[0]));
    return JSValueMakeUndefined(ctx);
}

// Passed to the microtask shim as `report`, where it receives the reason of a task that threw.
JSValueRef ReportError(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t argc, const JSValueRef argv[], JSValueRef*) {
    if (argc > 0) ReportScriptError(ctx, "script error in a microtask: " + DescribeException(ctx, argv[0]));
    return JSValueMakeUndefined(ctx);
}

// queueMicrotask for runtimes without one; a failing task is logged, not lost.
constexpr std::string_view kMicrotaskShim =
    "(function (report) {"
    "  if (typeof globalThis.queueMicrotask === 'function') return;"
    "  globalThis.queueMicrotask = function queueMicrotask(task) {"
    "    if (typeof task !== 'function') throw new TypeError('queueMicrotask expects a function');"
    "    Promise.resolve().then(task).catch(report);"
    "  };"
    "})";

void SetFunction(JSContextRef ctx, JSObjectRef object, const char* name, JSObjectCallAsFunctionCallback callback) {
    JsString text(name);
    JSObjectSetProperty(ctx, object, text.get(), JSObjectMakeFunctionWithCallback(ctx, text.get(), callback),
                        kJSPropertyAttributeDontEnum, nullptr);
}

}  // namespace

std::shared_ptr<const EnvironmentToken> TokenOf(JSContextRef ctx) {
    ScriptEnv* env = ScriptEnv::Of(ctx);
    return env ? env->Token() : nullptr;
}

bool IsShapeRegistered(JSContextRef ctx, std::type_index shape) {
    ScriptEnv* env = ScriptEnv::Of(ctx);
    return env && env->HasShape(shape);
}

// The plain log is the fallback for a context whose environment is unknown or already taken out of
// the map by Dispose.
void ReportScriptError(JSContextRef ctx, const std::string& text) {
    if (ScriptEnv* env = ScriptEnv::Of(ctx)) {
        env->Errors().Report(text);
    } else {
        engine::Log::Error(text);
    }
}

void ReportUnregisteredShape(std::type_index shape) {
    engine::Log::Error(std::string("callback shape not registered with the script environment: ") + shape.name());
}

ScriptEnv::ScriptEnv(std::shared_ptr<ModuleLoader> loader, int debuggerPort)
    : token_(std::make_shared<EnvironmentToken>()),
      loader_(std::move(loader)),
      debuggerPort_(debuggerPort),
      clock_(SteadyClock()) {
    token_->context = JSGlobalContextCreate(nullptr);
    token_->index = NextIndex();
    // Must come before any script runs, since the native callbacks find the environment through
    // this map.
    Environments()[token_->context] = this;
    // Only a debug start may be inspected.
    JSGlobalContextSetInspectable(token_->context, debuggerPort_ >= 0);
    // The watchdog has to exist before InstallGlobals, whose Eval enters it. The lambda reads
    // `onFault_` only when a fault occurs, so a handler set later still takes effect.
    watchdog_ = std::make_unique<ScriptWatchdog>(token_->context, DefaultLimits(), [this](const std::string& reason) {
        if (onFault_) onFault_(reason);
    });
    InstallConsole(token_->context);
    nativeRoot_ = ScriptValue(token_, JSObjectMake(token_->context, nullptr, nullptr));
    InstallGlobals();
    // Runs last, so the hook gets an environment with console, globals and native root in place
    // and can register types with it.
    if (CreationHookSlot()) CreationHookSlot()(*this);
}

ScriptEnv::~ScriptEnv() { Dispose(); }

void ScriptEnv::SetCreationHook(CreationHook hook) { CreationHookSlot() = hook; }
void ScriptEnv::SetDefaultLimits(const ScriptLimits& limits) { DefaultLimitsSlot() = limits; }
const ScriptLimits& ScriptEnv::DefaultLimits() { return DefaultLimitsSlot(); }

// The map is keyed by global context, so the context passed to a callback is first traced back to
// its global one.
ScriptEnv* ScriptEnv::Of(JSContextRef ctx) {
    if (!ctx) return nullptr;
    const auto found = Environments().find(JSContextGetGlobalContext(ctx));
    return found == Environments().end() ? nullptr : found->second;
}

void ScriptEnv::InstallGlobals() {
    JSContextRef ctx = Context();
    JSObjectRef global = JSContextGetGlobalObject(ctx);
    SetFunction(ctx, global, "setTimeout", SetTimeout);
    SetFunction(ctx, global, "setInterval", SetInterval);
    SetFunction(ctx, global, "clearTimeout", ClearTimer);
    SetFunction(ctx, global, "clearInterval", ClearTimer);
    // The chunk evaluates to a function and installs nothing by itself; the call below, with the
    // reporter as its argument, does that.
    const ScriptValue shim = Eval(kMicrotaskShim, "ridgefell-runtime/microtask");
    JSValueRef report = JSObjectMakeFunctionWithCallback(ctx, nullptr, ReportError);
    JSObjectCallAsFunction(ctx, JSValueToObject(ctx, shim.Value(), nullptr), nullptr, 1, &report, nullptr);
}

bool ScriptEnv::CheckLive(std::string_view what) const {
    if (!IsDisposed()) return true;
    engine::Log::Error("ScriptEnv." + std::string(what) + " after Dispose; ignored");
    return false;
}

ScriptValue ScriptEnv::Eval(std::string_view code, std::string_view chunkName) {
    if (!CheckLive("Eval")) return {};
    WarnInvalidSource(code, chunkName);
    // Only a stop that happens during this call voids the result. In an environment that had
    // already faulted, a chunk that ends without an exception still returns its value.
    const bool stoppedBefore = Faulted();
    JSValueRef exception = nullptr;
    JSValueRef result = nullptr;
    {
        // The entry covers the evaluation alone; describing and reporting an exception happens
        // after it has ended.
        const ScriptWatchdog::Entry entry(watchdog_.get());
        result = JSEvaluateScript(Context(), JsString(code).get(), nullptr, JsString(chunkName).get(), 1, &exception);
    }
    if (exception) {
        errors_.Report("script error in chunk '" + std::string(chunkName) + "': " +
                       DescribeException(Context(), exception));
        return {};
    }
    // A stop inside the chunk's promise jobs leaves no exception behind.
    if (!stoppedBefore && Faulted()) return {};
    return ScriptValue(token_, result);
}

void ScriptEnv::Tick() {
    if (!CheckLive("Tick")) return;
    // The clock is read once, so all timers of this tick are judged against the same time.
    timers_.RunDue(clock_());
    // A timer callback may have called Dispose, which leaves `watchdog_` null.
    if (!IsDisposed()) watchdog_->CheckHeap();
}

// An empty clock brings back a steady one that starts again from 0 at this call.
void ScriptEnv::SetClock(Clock clock) { clock_ = clock ? std::move(clock) : SteadyClock(); }

// Does not block: on a live environment `attached` is called before this returns, with or without
// a debugger port. After Dispose it is not called at all.
void ScriptEnv::WaitDebugger(std::function<void()> attached) {
    if (!CheckLive("WaitDebugger")) return;
    if (debuggerPort_ >= 0) {
        engine::Log::Warning("debugger: no debugging session can be served on port " + std::to_string(debuggerPort_) +
                             " (this runtime has no remote inspector server); the scripts start without a debugger");
    }
    if (attached) attached();
}

void ScriptEnv::SetFaultHandler(ScriptWatchdog::FaultHandler handler) { onFault_ = std::move(handler); }

// A second call changes nothing, as the module system is created once.
void ScriptEnv::AddModuleSupport() {
    if (!CheckLive("AddModuleSupport") || modules_) return;
    modules_ = std::make_unique<ModuleSystem>(token_, loader_, nativeRoot_);
    modules_->Install();
}

void ScriptEnv::Dispose() {
    // Makes repeated calls harmless, so the destructor can follow an explicit Dispose.
    if (IsDisposed()) return;
    errors_.Summarize();
    // Values this environment holds are released while the heap still exists.
    timers_.Clear();
    modules_.reset();
    nativeRoot_ = ScriptValue();
    // The flag is set and the map entry erased before the context is released, so native
    // destructors run by finalizers already find the environment closed, and ScriptEnv::Of returns
    // null for it.
    token_->disposed = true;
    Environments().erase(token_->context);
    // The watchdog was built on this context and therefore goes before it.
    watchdog_.reset();
    // Releasing the context finalizes every script object, which frees its table entry.
    JSGlobalContextRelease(token_->context);
    token_->context = nullptr;
    // Catches entries that no finalizer freed, such as a handle from Adopt that never got a script
    // object.
    ObjectTable::Instance().RemoveOwnedBy(token_->index);
}

JSObjectRef ScriptEnv::NativeRoot() const {
    return IsDisposed() ? nullptr : JSValueToObject(Context(), nativeRoot_.Value(), nullptr);
}

bool ScriptEnv::RegisterClass(const NativeClassSpec& classSpec) {
    if (!CheckLive("RegisterClass")) return false;
    return classes_.Register(Context(), NativeRoot(), classSpec);
}

// The type is copied into the registry, so the caller can register the same one with several
// environments.
bool ScriptEnv::RegisterReflected(const ReflectedType& type) {
    if (!CheckLive("RegisterReflected")) return false;
    return reflection_.Register(type);
}

// A generated binding takes precedence over a reflected registration of the same tag, the same
// order in which Wrap tries them.
const RuntimeType* ScriptEnv::DescribeType(TypeTag tag) const {
    if (const RuntimeType* bound = classes_.Describe(tag)) return bound;
    return reflection_.Describe(tag);
}

// The handle is also empty when `object` is null or the table is full.
NativeHandle ScriptEnv::Adopt(TypeTag tag, std::shared_ptr<void> object) {
    if (!CheckLive("Adopt")) return {};
    return ObjectTable::Instance().Add(tag, std::move(object), Index());
}

// Each call adds a new table entry and makes a new script object, so wrapping one native object
// twice gives two values that are not === to each other. After Dispose the result is a C++ null
// pointer, because there is no context left to make a script null in.
JSValueRef ScriptEnv::Wrap(TypeTag tag, std::shared_ptr<void> object) {
    if (!CheckLive("Wrap")) return nullptr;
    if (!object) return JSValueMakeNull(Context());
    const NativeHandle handle = Adopt(tag, std::move(object));
    if (!handle) return JSValueMakeNull(Context());
    JSObjectRef wrapped = classes_.MakeInstance(Context(), handle);
    if (!wrapped) wrapped = reflection_.MakeObject(Context(), handle);
    if (!wrapped) {
        // Without a script object no finalizer would ever free the entry, and the native object
        // would stay alive until Dispose.
        ObjectTable::Instance().Remove(handle);
        engine::Log::Error("no native class or reflected type registered for tag " + std::to_string(tag));
        return JSValueMakeNull(Context());
    }
    return wrapped;
}

// IsShapeRegistered consults this per environment, so a shape has to be registered with each
// environment that uses it; registering it again has no effect.
void ScriptEnv::RegisterShape(std::type_index shape) {
    if (CheckLive("RegisterShape")) shapes_.insert(shape);
}

}  // namespace script
