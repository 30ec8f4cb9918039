#pragma once
// Member access by name on script values, for the reflection helpers: which registered type a
// value is (an instance of it, or the type itself: the class object at its path), and reading,
// writing and calling its members through the script object, so that the generated or
// reflected callbacks run as for a script's own access. Errors are raised (ReflectionError),
// never logged. Main thread; only while the value's environment is live.

#include <string_view>
#include <vector>

#include "foundations/reflection/ReflectionError.h"
#include "platform/script/RuntimeType.h"
#include "platform/script/ScriptValue.h"

namespace reflection {

class ScriptMembers {
public:
    // Raises when `value` is empty, null or undefined, or its environment is gone.
    explicit ScriptMembers(const script::ScriptValue& value);

    // The value is a type (the class object at its path), not an instance.
    bool isType() const { return isType_; }
    // The description of the value's type, or of the type it is; null for other values.
    const script::RuntimeType* type() const { return type_; }
    // The short name of the value's type, or of the type it is; "Object" for other values.
    std::string_view typeName() const;

    // A static member is reached on the type's class object, an instance member on the value.
    script::ScriptValue Read(const script::RuntimeMember& member) const;
    void Write(const script::RuntimeMember& member, const script::ScriptValue& value) const;
    script::ScriptValue Call(const script::RuntimeMember& method, const std::vector<script::ScriptValue>& args) const;

    // The class object of a registered type, for scripts; empty when it has none (an unbound or
    // reflected type).
    script::ScriptValue TypeObject(script::TypeTag tag) const;
    // The description of a registered type; null when none.
    const script::RuntimeType* Describe(script::TypeTag tag) const;
    // The tag of a type's class object; 0 for any other value.
    static script::TypeTag TagOfTypeObject(const script::ScriptValue& value);
    // The tag of a script value's kind: its native type's, or that of bool, double, the 64-bit
    // integer or std::string for the script's own kinds; raises for null and undefined.
    static script::TypeTag KindOf(const script::ScriptValue& value);

private:
    JSObjectRef Holder(const script::RuntimeMember& member) const;

    script::ScriptValue value_;
    JSObjectRef object_ = nullptr;
    bool isType_ = false;
    const script::RuntimeType* type_ = nullptr;
};

// `value` read as M: M's default for null and undefined; raises when its kind does not fit M.
template <class M>
M As(const script::ScriptValue& value) {
    const JSContextRef ctx = value.Context();
    if (value.IsEmpty() || script::IsNullish(ctx, value.Value())) return M{};
    if (!script::Convert<M>::Fits(ctx, value.Value())) throw ReflectionError("the member's value does not convert to the type asked for");
    return script::Convert<M>::From(ctx, value.Value());
}

}  // namespace reflection
