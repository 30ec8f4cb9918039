#pragma once
// Generic get and set of fields and properties, and invocation of methods, of a script value
// by member name, through its type's description (TypeExtension). The target type is the
// value's own; for the property and method operations, a type (the class object at its path)
// targets that type's static members. A missing member, or a property that cannot be read or
// written, is logged as an error (GetFieldValue alone is silent) and answers M's default or
// changes nothing. Raised (ReflectionError): a missing value or argument, a value that does
// not convert to M, and an error of the member reached. Stateless; main thread.

#include <string>
#include <string_view>
#include <vector>

#include "foundations/reflection/ScriptMembers.h"
#include "foundations/reflection/TypeExtension.h"
#include "platform/engine/Log.h"

class ObjectExtension {
public:
    ObjectExtension() = delete;

    template <class M>
    static M GetFieldValue(const script::ScriptValue& self, std::string_view fieldName) {
        const reflection::ScriptMembers target(self);
        const script::RuntimeMember* field = FieldOf(target, fieldName);
        return field ? reflection::As<M>(target.Read(*field)) : M{};
    }

    template <class M>
    static void SetFieldValue(const script::ScriptValue& self, std::string_view fieldName, const M& fieldValue) {
        const reflection::ScriptMembers target(self);
        const script::RuntimeMember* field = FieldOf(target, fieldName);
        if (!field) return Missing("field", fieldName, FieldTargetName(target));
        target.Write(*field, ToScript(self, fieldValue));
    }

    template <class M>
    static M GetPropertyValue(const script::ScriptValue& self, std::string_view propertyName) {
        const reflection::ScriptMembers target(self);
        const script::RuntimeMember* property = PropertyOf(target, propertyName);
        if (!property) {
            Missing("property", propertyName, target.typeName());
            return M{};
        }
        if (!property->readable) {
            NotAllowed(propertyName, "readable");
            return M{};
        }
        return reflection::As<M>(target.Read(*property));
    }

    template <class M>
    static void SetPropertyValue(const script::ScriptValue& self, std::string_view propertyName,
                                 const M& propertyValue) {
        const reflection::ScriptMembers target(self);
        const script::RuntimeMember* property = PropertyOf(target, propertyName);
        if (!property) return Missing("property", propertyName, target.typeName());
        if (!property->writable) return NotAllowed(propertyName, "writable");
        target.Write(*property, ToScript(self, propertyValue));
    }

    // The method is looked up by the kinds of `args` (each must be present).
    template <class M>
    static M Invoke(const script::ScriptValue& self, std::string_view methodName,
                    const std::vector<script::ScriptValue>& args) {
        const reflection::ScriptMembers target(self);
        std::vector<script::TypeTag> argTypes;
        for (const script::ScriptValue& arg : args) argTypes.push_back(reflection::ScriptMembers::KindOf(arg));
        const script::RuntimeMember* method = MethodOf(target, methodName, argTypes);
        if (!method) {
            Missing("method", methodName, target.typeName());
            return M{};
        }
        return reflection::As<M>(target.Call(*method, args));
    }

private:
    // Fields are looked up on the value's own type: a type has none of its own.
    static const script::RuntimeMember* FieldOf(const reflection::ScriptMembers& target, std::string_view name);
    // On a type, only its static properties.
    static const script::RuntimeMember* PropertyOf(const reflection::ScriptMembers& target, std::string_view name);
    // On a type, only its static methods.
    static const script::RuntimeMember* MethodOf(const reflection::ScriptMembers& target, std::string_view name,
                                                 const std::vector<script::TypeTag>& argTypes);
    static std::string_view FieldTargetName(const reflection::ScriptMembers& target);
    static void Missing(std::string_view what, std::string_view name, std::string_view typeName);
    static void NotAllowed(std::string_view name, std::string_view what);

    template <class M>
    static script::ScriptValue ToScript(const script::ScriptValue& self, const M& value) {
        return script::ScriptValue(script::TokenOf(self.Context()), script::Convert<M>::To(self.Context(), value));
    }
};
