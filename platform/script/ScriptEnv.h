#pragma once
// One JavaScript environment over JavaScriptCore: evaluation under a chunk name, CommonJS
// modules (AddModuleSupport), timers and promise jobs run by Tick() once per frame, native
// classes and reflected types for the scripts, delegate shapes, a console that writes to the
// engine log, and Dispose. Script errors go to the environment's ErrorReports (repeats
// counted, totals logged at Dispose). Calls into the scripts are bounded by the ScriptLimits
// the environment was created with (ScriptWatchdog): past a limit the scripts are stopped
// and the fault handler decides what follows. After Dispose every call is a logged no-op,
// and values held by native code (ScriptValue, Delegate) no longer reach into the
// environment. Main thread only.

#include "platform/script/DelegateShapes.h"
#include "platform/script/ErrorReports.h"
#include "platform/script/ModuleLoader.h"
#include "platform/script/ModuleSystem.h"
#include "platform/script/NativeClasses.h"
#include "platform/script/ReflectedObjects.h"
#include "platform/script/ScriptLimits.h"
#include "platform/script/ScriptValue.h"
#include "platform/script/ScriptWatchdog.h"
#include "platform/script/TimerQueue.h"

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_set>

namespace script {

class ScriptEnv {
public:
    using Clock = std::function<double()>;  // milliseconds, only differences matter
    // Registrations that every environment runs at the end of its creation; one slot, filled
    // at start-up by the binding layer (StaticWrap::BindingRegistry::InstallCreationHook).
    using CreationHook = void (*)(ScriptEnv& env);

    // Null empties the slot. Environments created before keep what they have.
    static void SetCreationHook(CreationHook hook);
    // The limits of environments created from now on.
    static void SetDefaultLimits(const ScriptLimits& limits);
    static const ScriptLimits& DefaultLimits();

    // `debuggerPort` -1: no debugger.
    ScriptEnv(std::shared_ptr<ModuleLoader> loader, int debuggerPort);
    ScriptEnv(const ScriptEnv&) = delete;
    ScriptEnv& operator=(const ScriptEnv&) = delete;
    ~ScriptEnv();

    // The environment that owns `ctx`; null for none (or a disposed one).
    static ScriptEnv* Of(JSContextRef ctx);

    // The completion value; empty when the code threw or was stopped (logged with message and
    // stack).
    ScriptValue Eval(std::string_view code, std::string_view chunkName);
    // Runs the due timers (promise jobs run after every entry into the scripts), then checks
    // the script heap against its limit.
    void Tick();
    // Replaces the steady clock that drives the timers.
    void SetClock(Clock clock);
    // Calls `attached` at once. No debugging session can be served: the runtime's remote
    // inspector needs an inspector server that this runtime does not have, so with a port a
    // warning says that the scripts start without a debugger.
    void WaitDebugger(std::function<void()> attached);
    // Called (inside the stopped call) when a limit stopped the scripts; null: only logged.
    void SetFaultHandler(ScriptWatchdog::FaultHandler handler);
    bool Faulted() const { return watchdog_ && watchdog_->Faulted(); }
    // Null once disposed.
    ScriptWatchdog* Watchdog() { return watchdog_.get(); }
    ErrorReports& Errors() { return errors_; }
    void AddModuleSupport();
    // Idempotent.
    void Dispose();

    bool IsDisposed() const { return token_->disposed; }
    std::uint32_t Index() const { return token_->index; }
    JSGlobalContextRef Context() const { return token_->context; }
    std::shared_ptr<const EnvironmentToken> Token() const { return token_; }
    std::size_t PendingTimers() const { return timers_.Count(); }

    // Native types: the namespace objects live below the native root (require('native')).
    bool RegisterClass(const NativeClassSpec& classSpec);
    // Puts `object` in the handle table for this environment.
    NativeHandle Adopt(TypeTag tag, std::shared_ptr<void> object);
    // A script instance of a registered class or reflected type for a new handle of `object`;
    // null when the tag is registered with neither.
    JSValueRef Wrap(TypeTag tag, std::shared_ptr<void> object);
    template <class T>
    JSValueRef Wrap(std::shared_ptr<T> object) { return Wrap(TypeTagOf<T>(), std::move(object)); }
    JSObjectRef NativeRoot() const;

    // Delegate shapes that script functions may be converted to.
    template <class... A>
    void RegisterAction() { RegisterShape(typeid(std::function<void(A...)>)); }
    template <class R, class... A>
    void RegisterFunction() { RegisterShape(typeid(std::function<R(A...)>)); }
    bool HasShape(std::type_index shape) const { return shapes_.count(shape) != 0; }

    bool RegisterReflected(const ReflectedType& type);
    template <class T>
    bool RegisterReflected(const Reflected<T>& type) { return RegisterReflected(type.Type()); }

    // What reflection knows of the type of `tag`: its class's or its reflected registration's
    // description; null when it has neither.
    const RuntimeType* DescribeType(TypeTag tag) const;
    NativeClasses& Classes() { return classes_; }
    ReflectedObjects& Reflection() { return reflection_; }
    ModuleSystem* Modules() { return modules_.get(); }
    TimerQueue& Timers() { return timers_; }
    double Now() const { return clock_(); }

private:
    bool CheckLive(std::string_view what) const;
    void RegisterShape(std::type_index shape);
    void InstallGlobals();

    std::shared_ptr<EnvironmentToken> token_;
    std::shared_ptr<ModuleLoader> loader_;
    int debuggerPort_;
    Clock clock_;
    ScriptValue nativeRoot_;
    TimerQueue timers_;
    NativeClasses classes_;
    ReflectedObjects reflection_;
    std::unique_ptr<ModuleSystem> modules_;
    std::unordered_set<std::type_index> shapes_;
    ErrorReports errors_;
    ScriptWatchdog::FaultHandler onFault_;
    std::unique_ptr<ScriptWatchdog> watchdog_;
};

}  // namespace script
