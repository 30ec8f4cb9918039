/*
 * Keeps procedure factories by type name in NamedRegistry; Create finds one and calls it, and the
 * caller owns the procedure it returns.
 */
#include "platform/framework/procedure/ProcedureRegistry.h"

#include "platform/framework/NamedRegistry.h"

namespace framework {

using Factories = NamedRegistry<ProcedureRegistry::Factory>;

void ProcedureRegistry::Register(const std::string& typeName, Factory factory) {
    Factories::Register(typeName, std::move(factory));
}

std::unique_ptr<Procedure> ProcedureRegistry::Create(const std::string& typeName) {
    const Factory* factory = Factories::Find(typeName);
    return factory ? (*factory)() : nullptr;
}

}  // namespace framework
