#pragma once
// Script forms of the exposed types. Each exposed type T gets (in the generated conversions
// header) `script::Convert<T> : NativeConvert<T>`: its values cross as instances of its native
// class, holding a table entry with a copy (or the shared object), or as a blittable copy.
// Also here: shared objects, enumerations (as their number) and opaque senders (as null).

#include "platform/script/DelegateShapes.h"
#include "platform/script/NativeClass.h"
#include "platform/script/ObjectTable.h"
#include "platform/script/ScriptEnv.h"
#include "startup/bindings/BlittableCopy.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace bindings {

// A misuse by the calling script; its message reaches the script as it stands.
class BindingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The argument still names a native object by its handle, but the object is gone.
class ReleasedObjectError : public std::runtime_error {
public:
    ReleasedObjectError() : std::runtime_error("the native object behind this value was released") {}
};

inline script::NativeHandle HandleOfValue(JSContextRef ctx, JSValueRef value) {
    if (!JSValueIsObject(ctx, value)) return {};
    return script::HandleOf(JSValueToObject(ctx, value, nullptr));
}

template <class T>
struct NativeConvert {
    static constexpr bool kBlittable = BlittableCopy<T>::enabled;

    // An instance of T's class (the type object itself is not a value).
    static bool Fits(JSContextRef ctx, JSValueRef value) {
        const script::NativeHandle handle = HandleOfValue(ctx, value);
        return handle && handle.tag == script::TypeTagOf<T>();
    }
    // The object behind a fitting value that is held in the table.
    static T* Find(JSContextRef ctx, JSValueRef value) {
        T* object = script::ObjectTable::Instance().Get<T>(HandleOfValue(ctx, value));
        if (!object) throw ReleasedObjectError();
        return object;
    }
    static std::shared_ptr<T> Share(JSContextRef ctx, JSValueRef value) {
        std::shared_ptr<void> object = script::ObjectTable::Instance().Share(HandleOfValue(ctx, value));
        if (!object) throw ReleasedObjectError();
        return std::static_pointer_cast<T>(std::move(object));
    }
    static T From(JSContextRef ctx, JSValueRef value) {
        if constexpr (kBlittable) {
            JSObjectRef object = JSValueIsObject(ctx, value) ? JSValueToObject(ctx, value, nullptr) : nullptr;
            if (IsBlittableCopy(script::HandleOf(object))) return BlittableCopy<T>::Read(ctx, object);
        }
        return *Find(ctx, value);
    }
    static JSValueRef To(JSContextRef ctx, const T& value) {
        script::ScriptEnv* env = script::ScriptEnv::Of(ctx);
        if (!env) return JSValueMakeUndefined(ctx);
        if constexpr (kBlittable) {
            JSObjectRef object = env->Classes().MakeCopy(ctx, {kBlittableCopyId, script::TypeTagOf<T>()});
            if (object) {
                BlittableCopy<T>::Write(ctx, object, value);
                return object;
            }
        }
        return env->Wrap(std::make_shared<T>(value));
    }
};

template <class T>
inline constexpr bool IsExposed = std::is_base_of_v<NativeConvert<T>, script::Convert<T>>;

}  // namespace bindings

namespace script {

// Shared objects of exposed types: the table keeps the very object; null stands for none.
template <class T>
struct Convert<std::shared_ptr<T>> {
    static bool Fits(JSContextRef ctx, JSValueRef value) {
        return JSValueIsNull(ctx, value) || JSValueIsUndefined(ctx, value) || Convert<T>::Fits(ctx, value);
    }
    static std::shared_ptr<T> From(JSContextRef ctx, JSValueRef value) {
        if (JSValueIsNull(ctx, value) || JSValueIsUndefined(ctx, value)) return nullptr;
        return bindings::NativeConvert<T>::Share(ctx, value);
    }
    static JSValueRef To(JSContextRef ctx, const std::shared_ptr<T>& object) {
        ScriptEnv* env = ScriptEnv::Of(ctx);
        return env ? env->Wrap(object) : JSValueMakeUndefined(ctx);
    }
};

template <class E>
    requires std::is_enum_v<E>
struct Convert<E> {
    using Number = std::underlying_type_t<E>;
    static bool Fits(JSContextRef ctx, JSValueRef value) { return JSValueIsNumber(ctx, value); }
    static E From(JSContextRef ctx, JSValueRef value) {
        return static_cast<E>(static_cast<Number>(JSValueToNumber(ctx, value, nullptr)));
    }
    static JSValueRef To(JSContextRef ctx, E value) { return JSValueMakeNumber(ctx, static_cast<double>(value)); }
};

// A native sender handed to a script callback: scripts never see native addresses.
template <>
struct Convert<const void*> {
    static JSValueRef To(JSContextRef ctx, const void*) { return JSValueMakeNull(ctx); }
};

}  // namespace script
