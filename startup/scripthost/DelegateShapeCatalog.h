#pragma once
// The callback shapes that native code accepts from the scripts, each known by its kind
// (action or function) and its types (a function's arguments, then its result), with the
// registration that makes a script environment accept it; and the type names by which
// callers name those types.

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/script/ScriptEnv.h"

namespace StaticWrap {

struct DelegateShape {
    bool isAction = true;
    std::vector<std::type_index> types;
    void (*Register)(script::ScriptEnv& env) = nullptr;
};

// In registration order: the actions, then the functions.
const std::vector<DelegateShape>& DelegateShapes();
// The shape of that kind and those types; null when the catalogue has none.
const DelegateShape* FindDelegateShape(bool isAction, const std::vector<std::type_index>& types);
// The type of that full name ("float", "std::string", "engine::Vector3", ...); none when no
// shape uses a type of that name.
std::optional<std::type_index> FindShapeType(const std::string& fullName);

}  // namespace StaticWrap
