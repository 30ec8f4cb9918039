#pragma once
// Destroying engine objects and keeping them across scene loads.

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

namespace engine {

// Destroys a scene object (with its children and components) or a component at the end of
// the frame in which `delay` seconds of game time have passed. Children are torn down before
// their parents: OnDisable, then OnDestroy; afterwards every handle to them tests false.
void Destroy(Object& object, float delay = 0.0f);
// The same, at once.
void DestroyImmediate(Object& object);
// Keeps a root object (or the object of a component) when a scene is loaded alone.
void DontDestroyOnLoad(Object& object);

template <class T>
void Destroy(const Handle<T>& object, float delay = 0.0f) {
    if (T* target = object.get()) Destroy(*target, delay);
}
template <class T>
void DestroyImmediate(const Handle<T>& object) {
    if (T* target = object.get()) DestroyImmediate(*target);
}

}  // namespace engine
