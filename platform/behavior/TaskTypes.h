#pragma once
// The task types that tree assets may name, each under its full C++ type name (for example
// "engine::Sequence", "BehaviorLogic::MoveAction"). Each layer registers its own types at
// start-up; a second registration of a name replaces the first. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/behavior/Task.h"
#include "platform/engine/TypeName.h"

namespace engine {

class TaskTypes {
public:
    using Factory = std::function<std::shared_ptr<Task>()>;

    TaskTypes() = delete;

    template <class T>
    static void Register() {
        Register(TypeName(typeid(T)), [] { return std::make_shared<T>(); });
    }
    static void Register(const std::string& typeName, Factory factory);
    // A new task of that type, or null when the name is not registered.
    static std::shared_ptr<Task> Create(const std::string& typeName);
};

// Registers the runtime's own composites, decorators and the wait task.
void RegisterBuiltinTaskTypes();

}  // namespace engine
