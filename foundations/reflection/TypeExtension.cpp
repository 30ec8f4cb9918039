/*
 * Answers a name look-up with the first member that the type's description lists for that name and
 * kind, so the order of that list decides between members sharing a name.
 */
#include "foundations/reflection/TypeExtension.h"

#include <string>

#include "foundations/reflection/ReflectionError.h"

namespace {
const script::RuntimeMember* First(const std::vector<const script::RuntimeMember*>& found) {
    return found.empty() ? nullptr : found.front();
}
}  // namespace

const script::RuntimeMember* TypeExtension::GetFieldEx(const script::RuntimeType& self, std::string_view fieldName) {
    return First(self.Find(fieldName, script::MemberKind::Field));
}

const script::RuntimeMember* TypeExtension::GetPropertyEx(const script::RuntimeType& self,
                                                          std::string_view propertyName) {
    return First(self.Find(propertyName, script::MemberKind::Property));
}

const script::RuntimeMember* TypeExtension::GetMethodEx(const script::RuntimeType& self, std::string_view methodName,
                                                        const std::vector<script::TypeTag>& argTypes) {
    const auto found = self.Find(methodName, script::MemberKind::Method);
    // An empty list means that no types were given, which is also what a call without arguments
    // passes. With types present, they are not compared here and the first match is returned.
    if (argTypes.empty() && found.size() > 1)
        throw ReflectionError("more than one method '" + std::string(methodName) + "' in '" + self.name + "'");
    return First(found);
}
