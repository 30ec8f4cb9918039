#pragma once
// Hands one registration record to a script environment as a native class at its dotted path.

#include "platform/script/ScriptEnv.h"
#include "startup/bindings/RegisterInfo.h"

#include <string>

namespace bindings {

script::NativeClassSpec ClassSpecOf(const std::string& path, script::TypeTag tag, const RegisterInfo& info);
bool RegisterBinding(script::ScriptEnv& env, const std::string& path, script::TypeTag tag, const RegisterInfo& info);

}  // namespace bindings
