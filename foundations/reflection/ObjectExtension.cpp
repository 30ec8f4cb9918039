/*
 * Finds the member a name stands for on a target value, so that the templates in the header can
 * read, write or call it through the same ScriptMembers object. A look-up answers null when the
 * target offers no such member, and the calling template then decides whether to log and what to
 * return.
 */
#include "foundations/reflection/ObjectExtension.h"

const script::RuntimeMember* ObjectExtension::FieldOf(const reflection::ScriptMembers& target, std::string_view name) {
    return target.type() && !target.isType() ? TypeExtension::GetFieldEx(*target.type(), name) : nullptr;
}

const script::RuntimeMember* ObjectExtension::PropertyOf(const reflection::ScriptMembers& target,
                                                         std::string_view name) {
    const script::RuntimeMember* property = target.type() ? TypeExtension::GetPropertyEx(*target.type(), name) : nullptr;
    // The look-up prefers an instance property, which a class object cannot serve, so such a match
    // is turned down here.
    return property && target.isType() && !property->isStatic ? nullptr : property;
}

const script::RuntimeMember* ObjectExtension::MethodOf(const reflection::ScriptMembers& target, std::string_view name,
                                                       const std::vector<script::TypeTag>& argTypes) {
    if (!target.type()) return nullptr;
    const script::RuntimeMember* method = TypeExtension::GetMethodEx(*target.type(), name, argTypes);
    // On an instance the first match stands. On a class object an instance method may come first,
    // so the loop goes on to a static method of the same name.
    if (!method || !target.isType() || method->isStatic) return method;
    for (const script::RuntimeMember* candidate : target.type()->Find(name, script::MemberKind::Method))
        if (candidate->isStatic) return candidate;
    return nullptr;
}

std::string_view ObjectExtension::FieldTargetName(const reflection::ScriptMembers& target) {
    return target.isType() ? "Type" : target.typeName();
}

void ObjectExtension::Missing(std::string_view what, std::string_view name, std::string_view typeName) {
    engine::Log::Error("Cannot find " + std::string(what) + " '" + std::string(name) + "' in '" +
                       std::string(typeName) + "' class");
}

void ObjectExtension::NotAllowed(std::string_view name, std::string_view what) {
    engine::Log::Error("Property '" + std::string(name) + "' is not " + std::string(what) + "!");
}
