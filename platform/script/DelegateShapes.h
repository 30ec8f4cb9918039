#pragma once
// Script functions handed to native code as std::function of a registered shape. The
// environment accepts only the shapes registered with it (RegisterAction / RegisterFunction);
// any other shape converts to an empty function and logs an error. A function made from a
// script function holds it as a DelegateCall, so that native code can still tell the script
// function it holds (and whether its environment is alive), and a script reading the value
// back gets the very function it stored. An engine event knows such a listener again by its
// script function (engine::ListenerIdentity), so a script removes the very function it added.

#include "platform/engine/Event.h"
#include "platform/script/ScriptValue.h"

#include <functional>
#include <type_traits>
#include <typeindex>

namespace script {

bool IsShapeRegistered(JSContextRef ctx, std::type_index shape);
void ReportUnregisteredShape(std::type_index shape);

template <class R, class... A>
struct DelegateCall {
    Delegate delegate;
    R operator()(A... args) const { return delegate.template Call<R>(args...); }
};

// The script function behind `function`; null when it holds none or a native function.
template <class R, class... A>
const Delegate* ScriptFunctionOf(const std::function<R(A...)>& function) {
    const auto* call = function.template target<DelegateCall<R, A...>>();
    return call ? &call->delegate : nullptr;
}

// The identity of a listener made from a script function: the live function object.
template <class... A>
const void* ScriptListenerIdentity(const std::function<void(A...)>& listener) {
    const Delegate* delegate = ScriptFunctionOf(listener);
    return delegate && delegate->IsLive() ? delegate->Value() : nullptr;
}

template <class R, class... A>
struct Convert<std::function<R(A...)>> {
    using Function = std::function<R(A...)>;

    // A script function, or null or undefined for an unset callback.
    static bool Fits(JSContextRef ctx, JSValueRef v) {
        return JSValueIsNull(ctx, v) || JSValueIsUndefined(ctx, v) || Convert<Delegate>::Fits(ctx, v);
    }
    static Function From(JSContextRef ctx, JSValueRef v) {
        if (JSValueIsNull(ctx, v) || JSValueIsUndefined(ctx, v)) return {};
        if (!IsShapeRegistered(ctx, typeid(Function))) {
            ReportUnregisteredShape(typeid(Function));
            return {};
        }
        if constexpr (std::is_void_v<R>) engine::ListenerIdentity<A...>::reader = &ScriptListenerIdentity<A...>;
        return DelegateCall<R, A...>{Convert<Delegate>::From(ctx, v)};
    }
    // The stored script function while its environment is the caller's and alive; null for an
    // empty function and for a native one.
    static JSValueRef To(JSContextRef ctx, const Function& function) {
        const Delegate* delegate = ScriptFunctionOf(function);
        if (!delegate || !delegate->IsLive() ||
            delegate->Context() != JSContextGetGlobalContext(ctx)) return JSValueMakeNull(ctx);
        return delegate->Value();
    }
};

}  // namespace script
