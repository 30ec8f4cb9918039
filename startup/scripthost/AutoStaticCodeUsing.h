#pragma once
// Registers with a script environment the callback shapes that the scripts may hand to
// native code (DelegateShapeCatalog.h): all of them at start, or further ones by type name.

#include <string>
#include <typeindex>
#include <vector>

#include "platform/script/ScriptEnv.h"

namespace StaticWrap {

class AutoStaticCodeUsing {
public:
    AutoStaticCodeUsing() = delete;

    static void AutoUsing(script::ScriptEnv& env);
    // Raise ScriptHostError "Not found type: '<name>'" for a name no shape uses, and
    // "Not found method: 'UsingAction', ArgsLength=<n>" (or 'UsingFunc') when no shape has
    // those types. A function's names are its arguments, then its result.
    static void UsingAction(script::ScriptEnv& env, const std::vector<std::string>& typeNames);
    static void UsingFunc(script::ScriptEnv& env, const std::vector<std::string>& typeNames);
    static void UsingGeneric(script::ScriptEnv& env, bool usingAction, const std::vector<std::type_index>& types);

private:
    static std::vector<std::type_index> FindTypes(const std::vector<std::string>& typeNames);
};

}  // namespace StaticWrap
