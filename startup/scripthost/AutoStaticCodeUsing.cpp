/*
 * Turns type names into type indexes, looks up the catalogued shape with exactly those types and
 * lets it register itself with the environment. Shapes must already exist in the catalogue, since
 * their templates are instantiated at compile time; names can only select one.
 */
#include "startup/scripthost/AutoStaticCodeUsing.h"

#include "startup/scripthost/DelegateShapeCatalog.h"
#include "startup/scripthost/ScriptHostErrors.h"

namespace StaticWrap {

void AutoStaticCodeUsing::AutoUsing(script::ScriptEnv& env) {
    for (const DelegateShape& shape : DelegateShapes()) shape.Register(env);
}

void AutoStaticCodeUsing::UsingAction(script::ScriptEnv& env, const std::vector<std::string>& typeNames) {
    UsingGeneric(env, true, FindTypes(typeNames));
}

// The result comes last: {"int", "bool"} selects the function that takes an int and returns a
// bool.
void AutoStaticCodeUsing::UsingFunc(script::ScriptEnv& env, const std::vector<std::string>& typeNames) {
    UsingGeneric(env, false, FindTypes(typeNames));
}

void AutoStaticCodeUsing::UsingGeneric(script::ScriptEnv& env, bool usingAction,
                                       const std::vector<std::type_index>& types) {
    // Every generic registration takes at least one type.
    const DelegateShape* shape = types.empty() ? nullptr : FindDelegateShape(usingAction, types);
    if (!shape) {
        throw Ridgefell::ScriptHostError(std::string("Not found method: '") + (usingAction ? "UsingAction" : "UsingFunc") +
                                         "', ArgsLength=" + std::to_string(types.size()));
    }
    shape->Register(env);
}

// Keeps the order of the names, which the shape lookup depends on. The first unknown name throws,
// before anything is registered.
std::vector<std::type_index> AutoStaticCodeUsing::FindTypes(const std::vector<std::string>& typeNames) {
    std::vector<std::type_index> types;
    types.reserve(typeNames.size());
    for (const std::string& name : typeNames) {
        const auto type = FindShapeType(name);
        if (!type) throw Ridgefell::ScriptHostError("Not found type: '" + name + "'");
        types.push_back(*type);
    }
    return types;
}

}  // namespace StaticWrap
