#pragma once
// Copies of live scene objects. Main thread.

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace engine {

// A component type that can be copied with its object says how: it adds its copy, with its
// settings, to the copied object.
class CopyableComponent {
public:
    virtual ~CopyableComponent() = default;
    virtual void CopyOnto(SceneObject& copy) const = 0;

protected:
    CopyableComponent() = default;
};

// A new root object of the active scene (or of the scene being built) made like `original`:
// its name, activity, layer, tag and world pose, a copy of each of its components that is a
// CopyableComponent (the others are left out) and a copy of each child, recursively, at its
// local pose. The copy's components awake once the whole copy is built, when it is active.
Handle<SceneObject> Instantiate(const SceneObject& original);

}  // namespace engine
