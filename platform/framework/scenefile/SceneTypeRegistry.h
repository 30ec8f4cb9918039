#pragma once
// The component types that scene files may name, each under its full type name (e.g.
// "Ridgefell::GameEntry"). Each layer registers its own types at start-up.

#include <functional>
#include <string>
#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeName.h"

namespace framework {

class SceneTypeRegistry {
public:
    using Factory = std::function<engine::Handle<engine::Component>(engine::SceneObject&)>;

    SceneTypeRegistry() = delete;

    template <class T>
    static void Register() {
        Register(engine::TypeName(typeid(T)), [](engine::SceneObject& object) -> engine::Handle<engine::Component> {
            return object.AddComponent<T>();
        });
    }
    // A second registration of a name replaces the first.
    static void Register(const std::string& typeName, Factory factory);
    static bool IsRegistered(const std::string& typeName);
    // Adds a component of that type to the object; empty when the name is not registered.
    static engine::Handle<engine::Component> AddComponent(engine::SceneObject& object, const std::string& typeName);
};

// Registers the framework's own components.
void RegisterFrameworkSceneTypes();

}  // namespace framework
