/*
 * Copies a scene object's tree by recursion: each level creates an object, copies its settings and
 * local pose, lets the copyable components add themselves and then handles the children. A copy's
 * activity is restored only after its own subtree is complete, and the root's comes last of all,
 * once its world pose is set.
 */
#include "platform/engine/Instantiate.h"

#include "platform/engine/Transform.h"

namespace engine {

namespace {
// The copy stays inactive until it is complete, so nothing in it awakes half-built.
Handle<SceneObject> CopyInactive(const SceneObject& original, Transform* parent) {
    auto copy = SceneObject::Create(original.name());
    copy->SetActive(false);
    copy->SetLayer(original.layer());
    copy->SetTag(original.tag());
    Transform& transform = copy->transform();
    // The parent is set first, so the local pose written next is relative to it.
    if (parent) transform.SetParent(parent, false);
    transform.SetLocalPosition(original.transform().localPosition());
    transform.SetLocalRotation(original.transform().localRotation());
    transform.SetLocalScale(original.transform().localScale());
    for (const auto& component : original.GetComponents<Component>())
        if (const auto* copyable = dynamic_cast<const CopyableComponent*>(component.get()))
            copyable->CopyOnto(*copy);
    for (int i = 0; i < original.transform().childCount(); ++i) {
        const SceneObject& child = original.transform().GetChild(i)->sceneObject();
        // The child gets its own flag back while the copy above it is still inactive.
        CopyInactive(child, &transform)->SetActive(child.activeSelf());
    }
    return copy;
}
}  // namespace

Handle<SceneObject> Instantiate(const SceneObject& original) {
    auto copy = CopyInactive(original, nullptr);
    // The copy is a root, so the local pose of a nested original would misplace it; the world pose
    // replaces it.
    copy->transform().SetPosition(original.transform().position());
    copy->transform().SetRotation(original.transform().rotation());
    copy->SetActive(original.activeSelf());
    return copy;
}

}  // namespace engine
