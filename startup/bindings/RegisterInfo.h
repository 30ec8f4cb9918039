#pragma once
// The registration record of one exposed type, as its generated builder describes it: whether
// the type has a fast blittable copy, and its members by key (".ctor" for the constructor, the
// plain name for instance members, the name followed by "_static" for static members).

#include "platform/script/NativeClass.h"
#include "platform/script/RuntimeType.h"

#include <map>
#include <string>

namespace bindings {

enum class MemberKind { Constructor = 1, Method = 2, Property = 3 };

// How a member is reached: every member of a generated binding is called through its own
// callback; reflection access is the runtime's other way.
enum class BindingMode { Generated = 1 };

struct MemberRegisterInfo {
    std::string name;
    bool isStatic = false;
    MemberKind kind = MemberKind::Method;
    BindingMode mode = BindingMode::Generated;
    script::NativeConstructor constructor = nullptr;
    JSObjectCallAsFunctionCallback method = nullptr;
    JSObjectGetPropertyCallback getter = nullptr;
    JSObjectSetPropertyCallback setter = nullptr;  // null: read-only
    // Properties that are data members, with their declared type's tag (script::DeclaredTypeTagOf).
    bool field = false;
    script::TypeTag declaredType = 0;
};

struct RegisterInfo {
    bool blittableCopy = false;
    std::map<std::string, MemberRegisterInfo> members;
};

// The key under which a member is registered.
std::string MemberKey(const std::string& name, bool isStatic, MemberKind kind);

}  // namespace bindings
