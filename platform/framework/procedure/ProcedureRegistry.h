#pragma once
// The procedure types that scene data may name, each under its full type name. The game
// registers its procedures at start-up; the procedure component creates them from the names
// its scene fields list.

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/engine/TypeName.h"
#include "platform/framework/procedure/Procedure.h"

namespace framework {

class ProcedureRegistry {
public:
    using Factory = std::function<std::unique_ptr<Procedure>()>;

    ProcedureRegistry() = delete;

    template <class T>
    static void Register() {
        Register(engine::TypeName(typeid(T)), [] { return std::make_unique<T>(); });
    }
    // A second registration of a name replaces the first.
    static void Register(const std::string& typeName, Factory factory);
    // A new procedure of that type; null when the name is not registered.
    static std::unique_ptr<Procedure> Create(const std::string& typeName);
};

}  // namespace framework
