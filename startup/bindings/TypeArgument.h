#pragma once
// Member templates called from scripts with a type as their first argument, as in
// `sceneObject.GetComponent(native.Ridgefell.PersistentData)`: the argument is the type object
// of a registered native class, which carries the type's tag (and no table id).

#include "platform/script/NativeClass.h"

#include <JavaScriptCore/JavaScript.h>

#include <type_traits>

namespace bindings {

template <class... Ts>
struct TypeList {};

// The tag of the native type whose type object `value` is; 0 for any other value.
inline script::TypeTag TypeArgumentTag(JSContextRef ctx, JSValueRef value) {
    if (!JSValueIsObject(ctx, value)) return 0;
    const script::NativeHandle handle = script::HandleOf(JSValueToObject(ctx, value, nullptr));
    return handle.id == 0 ? handle.tag : 0;
}

// Calls visit(std::type_identity<T>{}) for the type T of the list that `value` names; null when
// it names none of them (or visit answers null: the type does not fit).
template <class... Ts, class Visit>
JSValueRef WithTypeArgument(TypeList<Ts...>, JSContextRef ctx, JSValueRef value, Visit&& visit) {
    const script::TypeTag tag = TypeArgumentTag(ctx, value);
    JSValueRef answer = nullptr;
    if (tag) ((script::TypeTagOf<Ts>() == tag ? (answer = visit(std::type_identity<Ts>{}), true) : false) || ...);
    return answer;
}

}  // namespace bindings
