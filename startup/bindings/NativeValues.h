#pragma once
// Script forms of the exposed types. Each exposed type T gets (in the generated conversions
// header) `script::Convert<T> : NativeConvert<T>`: its values cross as instances of its native
// class, holding a table entry with a copy (or the shared object), or as a blittable copy.
// Engine objects (scene objects, components, transforms) cross by weak reference instead
// (EngineObjectRef.h), also as engine::Handle<T> and T*, where null stands for none.
// Also here: shared objects, opaque native objects (classes that scripts hold and hand back
// without reaching their members: the table keeps the shared object under the class's tag, and
// the entry goes when the script object is collected), enumerations (as their number) and
// opaque senders (as null).

#include "platform/script/DelegateShapes.h"
#include "platform/script/NativeClass.h"
#include "platform/script/ObjectTable.h"
#include "platform/script/ScriptEnv.h"
#include "platform/engine/Handle.h"
#include "startup/bindings/BlittableCopy.h"
#include "startup/bindings/EngineObjectRef.h"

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

// Set by the generated conversions header for each exposed type that cannot be copied.
template <class T>
inline constexpr bool IsByReference = false;

// A by-reference object that owns itself shared (std::enable_shared_from_this; a plain-object
// singleton, for one): wherever a member answers it by reference, scripts receive the shared
// object itself, and its parts keep it alive.
template <class T>
concept OwnsItselfShared = requires(const T& object) { object.weak_from_this(); };

// The table entry of an exposed type that cannot be copied (a manager or machine that an engine
// object keeps as a member): a script holds such an object either as its own (made by its
// constructor or handed over shared) or as a part of its engine object, which it does not keep
// alive: once that is destroyed, using the part raises DestroyedObjectError.
struct ByReferenceEntry {
    std::shared_ptr<void> own;
    std::weak_ptr<engine::Object> owner;
    void* object = nullptr;

    std::shared_ptr<void> Lock() const {
        if (own) return std::shared_ptr<void>(own, object);
        std::shared_ptr<engine::Object> alive = owner.lock();
        if (!alive || alive->IsDestroyed()) throw DestroyedObjectError();
        return std::shared_ptr<void>(std::move(alive), object);
    }
};

template <class T>
script::NativeHandle AddByReference(script::ScriptEnv& env, ByReferenceEntry entry) {
    return script::ObjectTable::Instance().Add(script::TypeTagOf<T>(), std::make_shared<ByReferenceEntry>(std::move(entry)),
                                               env.Index());
}

template <class T>
JSValueRef WrapByReference(JSContextRef ctx, ByReferenceEntry entry) {
    script::ScriptEnv* env = script::ScriptEnv::Of(ctx);
    if (!env) return JSValueMakeUndefined(ctx);
    const script::NativeHandle handle = AddByReference<T>(*env, std::move(entry));
    JSObjectRef object = handle ? env->Classes().MakeInstance(ctx, handle) : nullptr;
    if (!object) script::ObjectTable::Instance().Remove(handle);
    return object ? object : JSValueMakeNull(ctx);
}

template <class T>
struct NativeConvert {
    static constexpr bool kBlittable = BlittableCopy<T>::enabled;

    // An instance of T's class (the type object itself is not a value); for engine objects also
    // one of a derived class while it lives.
    static bool Fits(JSContextRef ctx, JSValueRef value) {
        const script::NativeHandle handle = HandleOfValue(ctx, value);
        if (!handle) return false;
        if (handle.tag == script::TypeTagOf<T>()) return true;
        if constexpr (IsEngineObject<T>) {
            const EngineObjectRef* entry = EngineObjectEntry(handle);
            return entry && std::dynamic_pointer_cast<T>(entry->object.lock());
        }
        return false;
    }
    // The object behind a fitting value that is held in the table.
    // An engine object stays valid while its scene keeps it (Share keeps it alive).
    static T* Find(JSContextRef ctx, JSValueRef value) {
        if constexpr (IsEngineObject<T> || IsByReference<T>) return Share(ctx, value).get();
        T* object = script::ObjectTable::Instance().Get<T>(HandleOfValue(ctx, value));
        if (!object) throw ReleasedObjectError();
        return object;
    }
    static std::shared_ptr<T> Share(JSContextRef ctx, JSValueRef value) {
        if constexpr (IsEngineObject<T>) {
            std::shared_ptr<T> object = LockEngineObject<T>(HandleOfValue(ctx, value));
            if (!object) throw ReleasedObjectError();
            return object;
        }
        if constexpr (IsByReference<T>) {
            const auto* entry = script::ObjectTable::Instance().Get<ByReferenceEntry>(HandleOfValue(ctx, value));
            if (!entry) throw ReleasedObjectError();
            return std::static_pointer_cast<T>(entry->Lock());
        }
        std::shared_ptr<void> object = script::ObjectTable::Instance().Share(HandleOfValue(ctx, value));
        if (!object) throw ReleasedObjectError();
        return std::static_pointer_cast<T>(std::move(object));
    }
    static T From(JSContextRef ctx, JSValueRef value)
        requires(!IsByReference<T>)
    {
        if constexpr (kBlittable) {
            // A value that is no object converts to none or to a wrapper without a handle.
            JSObjectRef object = JSValueToObject(ctx, value, nullptr);
            if (IsBlittableCopy(script::HandleOf(object))) return BlittableCopy<T>::Read(ctx, object);
        }
        return *Find(ctx, value);
    }
    static JSValueRef To(JSContextRef ctx, const T& value)
        requires(!IsByReference<T>)
    {
        script::ScriptEnv* env = script::ScriptEnv::Of(ctx);
        if (!env) return JSValueMakeUndefined(ctx);
        if constexpr (IsEngineObject<T>) {
            if (value.IsDestroyed()) return JSValueMakeNull(ctx);
            const script::NativeHandle handle = AddEngineObject(script::TypeTagOf<T>(), value, env->Index());
            JSObjectRef object = handle ? env->Classes().MakeInstance(ctx, handle) : nullptr;
            if (!object) script::ObjectTable::Instance().Remove(handle);
            return object ? object : JSValueMakeNull(ctx);
        } else {
            if constexpr (kBlittable) {
                JSObjectRef object = env->Classes().MakeCopy(ctx, {kBlittableCopyId, script::TypeTagOf<T>()});
                if (object) {
                    BlittableCopy<T>::Write(ctx, object, value);
                    return object;
                }
            }
            return env->Wrap(std::make_shared<T>(value));
        }
    }
};

template <class T>
inline constexpr bool IsExposed = std::is_base_of_v<NativeConvert<T>, script::Convert<T>>;

// Set by the generated conversions header for each class that crosses as an opaque object.
template <class T>
inline constexpr bool IsOpaque = false;

using script::IsNullish;

}  // namespace bindings

namespace script {

// Shared objects of exposed types: the table keeps the very object; null stands for none.
template <class T>
struct Convert<std::shared_ptr<T>> {
    static bool Fits(JSContextRef ctx, JSValueRef value) {
        return bindings::IsNullish(ctx, value) || Convert<T>::Fits(ctx, value);
    }
    static std::shared_ptr<T> From(JSContextRef ctx, JSValueRef value) {
        if (bindings::IsNullish(ctx, value)) return nullptr;
        return bindings::NativeConvert<T>::Share(ctx, value);
    }
    static JSValueRef To(JSContextRef ctx, const std::shared_ptr<T>& object) {
        if constexpr (bindings::IsByReference<T>) {
            if (!object) return JSValueMakeNull(ctx);
            return bindings::WrapByReference<T>(ctx, {object, {}, object.get()});
        } else {
            ScriptEnv* env = ScriptEnv::Of(ctx);
            return env ? env->Wrap(object) : JSValueMakeUndefined(ctx);
        }
    }
};

}  // namespace script

namespace bindings {

// The shared pointer that owns an object that owns itself shared; none when none owns it yet.
template <OwnsItselfShared T>
std::shared_ptr<T> SharedSelf(const T& object) {
    return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(object.weak_from_this().lock()));
}

template <OwnsItselfShared T>
std::shared_ptr<T> RequireSharedSelf(const T& object) {
    std::shared_ptr<T> self = SharedSelf(object);
    if (!self) throw std::logic_error("a shared native object is answered before a shared pointer owns it");
    return self;
}

// A by-reference object that owns itself shared, answered by reference: the shared object.
template <class T>
JSValueRef AnswerShared(JSContextRef ctx, const T& object) {
    static_assert(OwnsItselfShared<T>, "a by-reference object is answered as a part of its owner or shared");
    return script::Convert<std::shared_ptr<T>>::To(ctx, RequireSharedSelf(object));
}

// A part of an engine object, or of a shared by-reference object, that a member of it answers
// by reference (a by-reference type). A part of an engine object does not keep it alive; a part
// of a shared object does.
template <class T, class Owner>
JSValueRef AnswerPart(JSContextRef ctx, T& part, Owner& owner) {
    using Part = std::remove_const_t<T>;
    if constexpr (!IsByReference<Part>) {
        return script::Convert<Part>::To(ctx, part);
    } else {
        if constexpr (OwnsItselfShared<Part>) {
            if (SharedSelf(part)) return AnswerShared(ctx, part);
        }
        Part* object = const_cast<Part*>(&part);
        if constexpr (IsEngineObject<Owner>) {
            return WrapByReference<Part>(ctx, {nullptr, owner.weak_from_this(), object});
        } else {
            return WrapByReference<Part>(ctx, {std::shared_ptr<void>(RequireSharedSelf(owner), object), {}, object});
        }
    }
}

}  // namespace bindings

namespace script {

// Opaque native objects, const or not; null stands for none.
template <class T>
    requires bindings::IsOpaque<std::remove_const_t<T>>
struct Convert<std::shared_ptr<T>> {
    using Class = std::remove_const_t<T>;
    static bool Fits(JSContextRef ctx, JSValueRef value) {
        if (bindings::IsNullish(ctx, value)) return true;
        const NativeHandle handle = bindings::HandleOfValue(ctx, value);
        return handle && handle.tag == TypeTagOf<Class>();
    }
    static std::shared_ptr<T> From(JSContextRef ctx, JSValueRef value) {
        if (bindings::IsNullish(ctx, value)) return nullptr;
        std::shared_ptr<void> object = ObjectTable::Instance().Share(bindings::HandleOfValue(ctx, value));
        if (!object) throw bindings::ReleasedObjectError();
        return std::static_pointer_cast<Class>(std::move(object));
    }
    static JSValueRef To(JSContextRef ctx, const std::shared_ptr<T>& object) {
        ScriptEnv* env = ScriptEnv::Of(ctx);
        return env ? env->Wrap(TypeTagOf<Class>(), std::const_pointer_cast<Class>(object)) : JSValueMakeUndefined(ctx);
    }
};

// Weak handles to engine objects: a destroyed object reads as a handle that tests false.
template <class T>
    requires bindings::IsEngineObject<T>
struct Convert<engine::Handle<T>> {
    static bool Fits(JSContextRef ctx, JSValueRef value) {
        if (bindings::IsNullish(ctx, value)) return true;
        const NativeHandle handle = bindings::HandleOfValue(ctx, value);
        return handle.tag == TypeTagOf<T>() || bindings::NativeConvert<T>::Fits(ctx, value);
    }
    static engine::Handle<T> From(JSContextRef ctx, JSValueRef value) {
        const bindings::EngineObjectRef* entry = bindings::EngineObjectEntry(bindings::HandleOfValue(ctx, value));
        if (!entry) return {};
        return engine::Handle<T>(std::dynamic_pointer_cast<T>(entry->object.lock()));
    }
    static JSValueRef To(JSContextRef ctx, const engine::Handle<T>& object) {
        return object ? bindings::NativeConvert<T>::To(ctx, *object) : JSValueMakeNull(ctx);
    }
};

// Engine objects by address, as the engine's hierarchy members take and answer them.
template <class T>
    requires bindings::IsEngineObject<T>
struct Convert<T*> {
    static bool Fits(JSContextRef ctx, JSValueRef value) {
        return bindings::IsNullish(ctx, value) || bindings::NativeConvert<T>::Fits(ctx, value);
    }
    static T* From(JSContextRef ctx, JSValueRef value) {
        return bindings::IsNullish(ctx, value) ? nullptr : bindings::NativeConvert<T>::Find(ctx, value);
    }
    static JSValueRef To(JSContextRef ctx, const T* object) {
        return object ? bindings::NativeConvert<T>::To(ctx, *object) : JSValueMakeNull(ctx);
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
