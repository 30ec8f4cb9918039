/*
 * Keeps script values alive for native code and carries property access and calls from native code
 * into the scripts. Each live holder owns one protection of its value, taken and given back only
 * while the environment's token is not disposed. Method calls and delegate calls both end in
 * CallRaw, which opens the watchdog entry and reports a thrown exception. The Convert functions at
 * the end carry these holders across the border as arguments and results.
 */
#include "platform/script/ScriptValue.h"

#include "platform/engine/Log.h"
#include "platform/script/ScriptEnv.h"
#include "platform/script/ScriptException.h"

#include <string>
#include <utility>

namespace script {

// Without a live environment the value is dropped at once, so the new holder is empty and has no
// protection to give back.
ScriptValue::ScriptValue(std::shared_ptr<const EnvironmentToken> env, JSValueRef value)
    : env_(std::move(env)), value_(value) {
    if (IsLive()) JSValueProtect(env_->context, value_);
    else value_ = nullptr;
}

// A copy of a disposed value becomes empty, so CheckLive reports the copy as empty and the
// original as disposed.
ScriptValue::ScriptValue(const ScriptValue& other) : env_(other.env_), value_(other.IsLive() ? other.value_ : nullptr) {
    if (value_) JSValueProtect(env_->context, value_);
}

// The protection moves along with the pointer; clearing the source keeps its destructor from
// giving it back a second time.
ScriptValue::ScriptValue(ScriptValue&& other) noexcept
    : env_(std::move(other.env_)), value_(std::exchange(other.value_, nullptr)) {}

// The parameter is already a copy or a moved value; after the swap it holds the old value, and its
// destructor releases that. This also makes self-assignment work.
ScriptValue& ScriptValue::operator=(ScriptValue other) noexcept {
    std::swap(env_, other.env_);
    std::swap(value_, other.value_);
    return *this;
}

ScriptValue::~ScriptValue() {
    // After disposal the heap is gone: nothing to unprotect.
    if (IsLive()) JSValueUnprotect(env_->context, value_);
}

bool ScriptValue::CheckLive(std::string_view what) const {
    if (IsLive()) return true;
    if (value_ && env_) {
        engine::Log::Error(std::string(what) + " after its script environment was disposed; ignored");
    } else {
        engine::Log::Error(std::string(what) + " on an empty script value; ignored");
    }
    return false;
}

ScriptValue ScriptValue::Get(std::string_view name) const {
    if (!CheckLive("Get") || !JSValueIsObject(Context(), value_)) return {};
    JSObjectRef object = JSValueToObject(Context(), value_, nullptr);
    JSValueRef exception = nullptr;
    JSValueRef member = JSObjectGetProperty(Context(), object, JsString(name).get(), &exception);
    if (exception) {
        ReportScriptError(Context(), "script error reading '" + std::string(name) + "': " +
                                         DescribeException(Context(), exception));
        return {};
    }
    // A missing property comes back as a holder of undefined, which is not empty; callers that
    // need a function have to test for one, as CallMethodRaw does.
    return ScriptValue(env_, member);
}

// The caller must have passed CheckLive first, as Set does, because the context is used here
// without a test.
void ScriptValue::SetRaw(std::string_view name, JSValueRef value) const {
    if (!JSValueIsObject(Context(), value_)) {
        engine::Log::Error("cannot set '" + std::string(name) + "' on a script value that is not an object");
        return;
    }
    JSObjectRef object = JSValueToObject(Context(), value_, nullptr);
    JSValueRef exception = nullptr;
    JSObjectSetProperty(Context(), object, JsString(name).get(), value, kJSPropertyAttributeNone, &exception);
    if (exception) {
        ReportScriptError(Context(), "script error setting '" + std::string(name) + "': " +
                                         DescribeException(Context(), exception));
    }
}

JSValueRef ScriptValue::CallRaw(JSObjectRef function, JSObjectRef self, const JSValueRef* argv, std::size_t argc,
                                std::string_view what) const {
    JSValueRef exception = nullptr;
    JSValueRef result = nullptr;
    {
        ScriptEnv* env = ScriptEnv::Of(Context());
        // The entry closes before the exception is described. For an outermost call, a stop still
        // pending in the engine has then been taken, so the property reads in DescribeException
        // come after it.
        const ScriptWatchdog::Entry entry(env ? env->Watchdog() : nullptr);
        result = JSObjectCallAsFunction(Context(), function, self, argc, argv, &exception);
    }
    if (exception) {
        ReportScriptError(Context(), "script error in " + std::string(what) + ": " + DescribeException(Context(), exception));
        return nullptr;
    }
    return result;
}

JSValueRef ScriptValue::CallMethodRaw(std::string_view name, const JSValueRef* argv, std::size_t argc) const {
    // Holding the method in a ScriptValue protects it during the call, even if the script replaces
    // the property meanwhile. Get gives an empty value when this value is not an object, so past
    // the test below value_ is known to be one.
    const ScriptValue method = Get(name);
    JSContextRef ctx = Context();
    if (method.IsEmpty() || !JSValueIsObject(ctx, method.value_) ||
        !JSObjectIsFunction(ctx, JSValueToObject(ctx, method.value_, nullptr))) {
        engine::Log::Error("script object has no method '" + std::string(name) + "'");
        return nullptr;
    }
    return CallRaw(JSValueToObject(ctx, method.value_, nullptr), JSValueToObject(ctx, value_, nullptr), argv, argc,
                   "method '" + std::string(name) + "'");
}

bool Delegate::IsFunction() const {
    return IsLive() && JSValueIsObject(Context(), value_) &&
           JSObjectIsFunction(Context(), JSValueToObject(Context(), value_, nullptr));
}

JSValueRef Delegate::CallAsFunction(const JSValueRef* argv, std::size_t argc) const {
    // Tested on every call because Convert<Delegate>::From wraps any value other than null and
    // undefined without checking that it is a function.
    if (!IsFunction()) {
        engine::Log::Error("delegate does not hold a script function; call ignored");
        return nullptr;
    }
    return CallRaw(JSValueToObject(Context(), value_, nullptr), nullptr, argv, argc, "delegate");
}

ScriptValue Delegate::CallValues(const std::vector<ScriptValue>& args) const {
    if (!CheckLive("Delegate call")) return {};
    std::vector<JSValueRef> argv;
    argv.reserve(args.size());
    // The raw references sit in heap memory that the collector does not scan; the protected values
    // in args keep them alive until the call returns.
    for (const ScriptValue& arg : args) argv.push_back(Convert<ScriptValue>::To(Context(), arg));
    return Result<ScriptValue>(CallAsFunction(argv.data(), argv.size()));
}

ScriptValue Convert<ScriptValue>::From(JSContextRef ctx, JSValueRef v) { return ScriptValue(TokenOf(ctx), v); }

// An empty or disposed holder reaches the script as undefined, whereas an empty Delegate arrives
// as null, which Delegate's From turns back into an empty one.
JSValueRef Convert<ScriptValue>::To(JSContextRef ctx, const ScriptValue& value) {
    return value.IsLive() ? value.Value() : JSValueMakeUndefined(ctx);
}

bool Convert<Delegate>::Fits(JSContextRef ctx, JSValueRef v) {
    return JSValueIsObject(ctx, v) && JSObjectIsFunction(ctx, JSValueToObject(ctx, v, nullptr));
}

// null and undefined give an empty delegate (an unset callback).
Delegate Convert<Delegate>::From(JSContextRef ctx, JSValueRef v) {
    if (JSValueIsNull(ctx, v) || JSValueIsUndefined(ctx, v)) return {};
    return Delegate(TokenOf(ctx), v);
}

JSValueRef Convert<Delegate>::To(JSContextRef ctx, const Delegate& value) {
    return value.IsLive() ? value.Value() : JSValueMakeNull(ctx);
}

}  // namespace script
