#pragma once
// The frame of every generated callback: a script misuse (BindingError) reaches the script
// with its own message, any other native exception as the runtime's native exception text
// (prefix, message, ",stack:", native stack); a failing constructor answers a null handle.

#include "platform/script/ScriptException.h"
#include "startup/bindings/Params.h"

#include <string>

namespace bindings {

JSValueRef InvalidArguments(JSContextRef ctx, const std::string& member, JSValueRef* exception);

template <class Body>
JSValueRef Call(JSContextRef ctx, JSValueRef* exception, Body&& body) {
    try {
        return body();
    } catch (const BindingError& error) {
        return script::ThrowError(ctx, error.what(), exception);
    } catch (const std::exception& error) {
        return script::ThrowNativeException(ctx, error, exception);
    }
}

// `make` answers the new object, or null when no signature matched.
template <class T, class Make>
script::NativeHandle Construct(JSContextRef ctx, const std::string& type, JSValueRef* exception, Make&& make) {
    script::NativeHandle handle;
    Call(ctx, exception, [&]() -> JSValueRef {
        std::shared_ptr<T> object = make();
        if (!object) return InvalidArguments(ctx, type, exception);
        script::ScriptEnv* env = script::ScriptEnv::Of(ctx);
        if (!env) return nullptr;
        if constexpr (IsByReference<T>) {
            handle = AddByReference<T>(*env, {object, {}, object.get()});
        } else {
            handle = env->Adopt(script::TypeTagOf<T>(), object);
        }
        return nullptr;
    });
    return handle;
}

// Property callbacks. The fields of a blittable copy are the copy's own properties; these serve
// its other properties and every property of table instances.
template <class T, class Read>
JSValueRef GetMember(JSContextRef ctx, JSObjectRef self, const std::string& name, JSValueRef* exception, Read&& read) {
    return Call(ctx, exception, [&] {
        Self<T> target(ctx, self, name);
        return read(target.Get());
    });
}

// `write` answers false when the value has the wrong kind.
template <class T, class Write>
bool SetMember(JSContextRef ctx, JSObjectRef self, const std::string& name, JSValueRef value, JSValueRef* exception,
               Write&& write) {
    Call(ctx, exception, [&]() -> JSValueRef {
        Self<T> target(ctx, self, name);
        if (!write(target.Get(), value)) return InvalidArguments(ctx, name, exception);
        target.WriteBack(ctx);
        return nullptr;
    });
    return true;
}

template <class Write>
bool SetStatic(JSContextRef ctx, const std::string& name, JSValueRef value, JSValueRef* exception, Write&& write) {
    Call(ctx, exception, [&]() -> JSValueRef {
        if (!write(value)) return InvalidArguments(ctx, name, exception);
        return nullptr;
    });
    return true;
}

}  // namespace bindings
