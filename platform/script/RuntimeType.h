#pragma once
// What reflection knows of one native type registered with an environment: its short name and
// its members by name, as its generated binding or its reflected registration lists them.
// Fields carry the tag of their declared type (for handles and shared pointers, the type they
// point to). A binding lists the public members of the type and of its bases, and each method
// name once (the binding picks among its overloads when called). The description lives as long
// as the environment; access itself goes through the script objects, so it runs the same
// callbacks as a script's own access.

#include "platform/engine/Handle.h"
#include "platform/script/NativeHandle.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace script {

enum class MemberKind { Field, Property, Method };

// The type a field of type T names for reflection: T itself, or what a pointer, handle, shared
// pointer or optional holds.
template <class T>
struct DeclaredType {
    using type = T;
};
template <class T>
struct DeclaredType<T*> : DeclaredType<T> {};
template <class T>
struct DeclaredType<std::shared_ptr<T>> : DeclaredType<T> {};
template <class T>
struct DeclaredType<engine::Handle<T>> : DeclaredType<T> {};
template <class T>
struct DeclaredType<std::optional<T>> : DeclaredType<T> {};

template <class T>
TypeTag DeclaredTypeTagOf() {
    return TypeTagOf<std::remove_cv_t<typename DeclaredType<std::remove_cvref_t<T>>::type>>();
}

struct RuntimeMember {
    std::string name;
    MemberKind kind = MemberKind::Method;
    bool isStatic = false;
    bool readable = false;  // fields and properties
    bool writable = false;
    TypeTag declaredType = 0;  // fields; 0 when unknown
};

struct RuntimeType {
    std::string name;  // without namespace or enclosing class
    TypeTag tag = 0;
    std::vector<RuntimeMember> members;

    // The members of that name and kind, instance ones first.
    std::vector<const RuntimeMember*> Find(std::string_view memberName, MemberKind kind) const {
        std::vector<const RuntimeMember*> found;
        for (bool wantStatic : {false, true})
            for (const RuntimeMember& member : members)
                if (member.kind == kind && member.isStatic == wantStatic && member.name == memberName)
                    found.push_back(&member);
        return found;
    }
};

}  // namespace script
