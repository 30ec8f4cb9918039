/*
 * Builds the map keys of a registration record and turns such a record into the class description
 * that a script environment takes.
 */
#include "startup/bindings/RegisterBinding.h"

namespace bindings {

std::string MemberKey(const std::string& name, bool isStatic, MemberKind kind) {
    // A constructor's name and static flag are ignored.
    if (kind == MemberKind::Constructor) return ".ctor";
    // The suffix lets both kinds share a name: static "Create" becomes "Create_static", instance
    // "Create" stays.
    return isStatic ? name + "_static" : name;
}

script::NativeClassSpec ClassSpecOf(const std::string& path, script::TypeTag tag, const RegisterInfo& info) {
    script::NativeClassSpec classSpec;
    classSpec.path = path;
    classSpec.tag = tag;
    // Keys only set the order here; scripts see member.name, without the suffix.
    for (const auto& [key, member] : info.members) {
        switch (member.kind) {
        case MemberKind::Constructor:
            classSpec.constructor = member.constructor;
            break;
        case MemberKind::Method:
            (member.isStatic ? classSpec.staticMethods : classSpec.methods).push_back({member.name, member.method});
            break;
        case MemberKind::Property:
            (member.isStatic ? classSpec.staticProperties : classSpec.properties)
                .push_back({member.name, member.getter, member.setter, member.field, member.declaredType});
            break;
        }
    }
    return classSpec;
}

}  // namespace bindings
