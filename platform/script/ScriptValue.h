#pragma once
// A script value kept alive for native code (protected from collection) together with the
// token of its environment. Once the environment is disposed every use is a logged no-op
// answering a default, and the value is never touched again.
//
// ScriptValue also gives reflection access to script objects: read and write a named
// property and call a named method, for script-implemented behaviour that has no binding.
// Delegate is a script function held by native code.

#include "platform/script/Convert.h"
#include "platform/script/EnvironmentToken.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace script {

class ScriptValue {
public:
    ScriptValue() = default;
    ScriptValue(std::shared_ptr<const EnvironmentToken> env, JSValueRef value);
    ScriptValue(const ScriptValue& other);
    ScriptValue(ScriptValue&& other) noexcept;
    ScriptValue& operator=(ScriptValue other) noexcept;
    ~ScriptValue();

    bool IsEmpty() const { return value_ == nullptr; }
    // Holds a value and its environment has not been disposed.
    bool IsLive() const { return value_ && env_ && !env_->disposed; }
    JSContextRef Context() const { return env_ ? env_->context : nullptr; }
    JSValueRef Value() const { return value_; }

    // The value read as T; T's default when the value is not live.
    template <class T>
    T As() const {
        return IsLive() ? Convert<T>::From(Context(), value_) : T{};
    }

    ScriptValue Get(std::string_view name) const;
    template <class T>
    void Set(std::string_view name, const T& value) const {
        if (!CheckLive("Set")) return;
        SetRaw(name, Convert<std::decay_t<T>>::To(Context(), value));
    }
    // Calls the object's method `name` with this object as receiver.
    template <class R = void, class... A>
    R CallMethod(std::string_view name, const A&... args) const {
        if (!CheckLive("CallMethod")) return Result<R>(nullptr);
        JSValueRef argv[sizeof...(A) + 1] = {Convert<std::decay_t<A>>::To(Context(), args)...};
        return Result<R>(CallMethodRaw(name, argv, sizeof...(A)));
    }

protected:
    // Logs "<what> after its script environment was disposed" (or on an empty value).
    bool CheckLive(std::string_view what) const;
    // Null when the call threw (the exception is logged with its stack).
    JSValueRef CallMethodRaw(std::string_view name, const JSValueRef* argv, std::size_t argc) const;
    JSValueRef CallRaw(JSObjectRef function, JSObjectRef self, const JSValueRef* argv, std::size_t argc,
                       std::string_view what) const;
    void SetRaw(std::string_view name, JSValueRef value) const;

    template <class R>
    R Result(JSValueRef result) const {
        if constexpr (std::is_void_v<R>) {
            return;
        } else if constexpr (std::is_same_v<R, ScriptValue>) {
            return result ? ScriptValue(env_, result) : ScriptValue();
        } else {
            return result ? Convert<R>::From(Context(), result) : R{};
        }
    }

    std::shared_ptr<const EnvironmentToken> env_;
    JSValueRef value_ = nullptr;
};

class Delegate : public ScriptValue {
public:
    using ScriptValue::ScriptValue;

    bool IsFunction() const;
    // Calls the function with undefined as receiver; after disposal a logged no-op.
    template <class R = void, class... A>
    R Call(const A&... args) const {
        if (!CheckLive("Delegate call")) return Result<R>(nullptr);
        JSValueRef argv[sizeof...(A) + 1] = {Convert<std::decay_t<A>>::To(Context(), args)...};
        return Result<R>(CallAsFunction(argv, sizeof...(A)));
    }

    // The same with arguments already made; an empty value when the call failed.
    ScriptValue CallValues(const std::vector<ScriptValue>& args) const;

private:
    JSValueRef CallAsFunction(const JSValueRef* argv, std::size_t argc) const;
};

template <>
struct Convert<ScriptValue> {
    static bool Fits(JSContextRef, JSValueRef) { return true; }
    static ScriptValue From(JSContextRef ctx, JSValueRef v);
    static JSValueRef To(JSContextRef ctx, const ScriptValue& value);
};

template <>
struct Convert<Delegate> {
    static bool Fits(JSContextRef ctx, JSValueRef v);
    static Delegate From(JSContextRef ctx, JSValueRef v);
    static JSValueRef To(JSContextRef ctx, const Delegate& value);
};

// The token of the environment that owns `ctx`; null when none does.
std::shared_ptr<const EnvironmentToken> TokenOf(JSContextRef ctx);

}  // namespace script
