#pragma once
// Look-ups of a public field, property or method by name on a type's description
// (script::RuntimeType: the members its binding or reflected registration lists). Instance
// members are preferred to static ones of the same name. Stateless; main thread.

#include <string_view>
#include <vector>

#include "platform/script/RuntimeType.h"

class TypeExtension {
public:
    TypeExtension() = delete;

    // The field of that name, instance or static; null when there is none.
    static const script::RuntimeMember* GetFieldEx(const script::RuntimeType& self, std::string_view fieldName);
    static const script::RuntimeMember* GetPropertyEx(const script::RuntimeType& self, std::string_view propertyName);
    // With argument types: the method of that name (a binding chooses among its overloads by
    // the arguments when it is called). Without: the method of that name found by name alone;
    // an instance and a static method of that name make the look-up ambiguous, which raises
    // ReflectionError. Null when there is none.
    static const script::RuntimeMember* GetMethodEx(const script::RuntimeType& self, std::string_view methodName,
                                                    const std::vector<script::TypeTag>& argTypes);
};
