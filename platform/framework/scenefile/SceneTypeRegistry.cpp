/*
 * Keeps the table from type names to component factories in a NamedRegistry keyed by the factory
 * type, so registering, checking and adding all work on the same entries.
 */
#include "platform/framework/scenefile/SceneTypeRegistry.h"

#include "platform/framework/NamedRegistry.h"

namespace framework {

using Factories = NamedRegistry<SceneTypeRegistry::Factory>;

void SceneTypeRegistry::Register(const std::string& typeName, Factory factory) {
    Factories::Register(typeName, std::move(factory));
}

bool SceneTypeRegistry::IsRegistered(const std::string& typeName) { return Factories::Find(typeName) != nullptr; }

engine::Handle<engine::Component> SceneTypeRegistry::AddComponent(engine::SceneObject& object, const std::string& typeName) {
    const Factory* factory = Factories::Find(typeName);
    // The empty handle lets the caller decide how to report an unknown name.
    return factory ? (*factory)(object) : engine::Handle<engine::Component>();
}

}  // namespace framework
