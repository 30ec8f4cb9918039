/*
 * Keeps task factories by type name in a NamedRegistry; Create calls the factory it finds there,
 * and gives null for an unknown name.
 */
#include "platform/behavior/TaskTypes.h"

#include "platform/framework/NamedRegistry.h"

namespace engine {

using Registry = framework::NamedRegistry<TaskTypes::Factory>;

void TaskTypes::Register(const std::string& typeName, Factory factory) { Registry::Register(typeName, std::move(factory)); }

std::shared_ptr<Task> TaskTypes::Create(const std::string& typeName) {
    const auto* factory = Registry::Find(typeName);
    return factory ? (*factory)() : nullptr;
}

}  // namespace engine
