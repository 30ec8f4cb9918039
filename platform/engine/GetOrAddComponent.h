#pragma once
// The object's first live component of type T, added when it has none. Main thread.

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace engine {

template <class T>
Handle<T> GetOrAddComponent(SceneObject& object) {
    auto component = object.GetComponent<T>();
    return component ? component : object.AddComponent<T>();
}

}  // namespace engine
