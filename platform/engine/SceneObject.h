#pragma once
// An object of a scene: name, activity, layer and tag, its transform and its components.
// Scenes own their objects (a parent's transform owns its children); everyone else holds a
// Handle<SceneObject>.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

namespace engine {

class Scene;
class Transform;
namespace detail {
struct SceneQueries;
}

class SceneObject final : public Object {
    struct PrivateKey {};

public:
    // A new active root object in the active scene (or in the scene being built).
    static Handle<SceneObject> Create(std::string name = "New Object");
    // The first active object with that name, or at that path ("a/b/c"; a leading "/" starts
    // at a root object), in the loaded scenes.
    static Handle<SceneObject> Find(std::string_view nameOrPath);

    SceneObject(PrivateKey, std::string name, Scene* scene);
    ~SceneObject() override;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    // 0 to 31; any other value is refused with an error.
    void SetLayer(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() const { return *transform_; }
    Handle<Scene> scene() const;

    // Attaches a new component; it awakes and enables at once when the object is active.
    template <class T, class... Args>
        requires std::is_base_of_v<Component, T> && std::is_constructible_v<T, Args&&...>
    Handle<T> AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return Handle<T>(component);
    }

    // The first live component of type T on this object.
    template <class T>
        requires std::is_base_of_v<Component, T>
    Handle<T> GetComponent() const {
        for (const auto& component : components_)
            if (auto* match = Live<T>(component)) return Handle<T>::From(match);
        return {};
    }
    template <class T>
        requires std::is_base_of_v<Component, T>
    std::vector<Handle<T>> GetComponents() const {
        std::vector<Handle<T>> found;
        for (const auto& component : components_)
            if (auto* match = Live<T>(component)) found.push_back(Handle<T>::From(match));
        return found;
    }
    // This object first, then its descendants depth first; inactive objects only when asked.
    template <class T>
        requires std::is_base_of_v<Component, T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        Handle<T> found;
        VisitHierarchy(includeInactive, [&](const SceneObject& object) {
            found = object.GetComponent<T>();
            return !found;
        });
        return found;
    }
    template <class T>
        requires std::is_base_of_v<Component, T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Handle<T>> found;
        VisitHierarchy(includeInactive, [&](const SceneObject& object) {
            for (auto& match : object.GetComponents<T>()) found.push_back(std::move(match));
            return true;
        });
        return found;
    }
    // This object first, then its parents up to the root; active objects only.
    template <class T>
        requires std::is_base_of_v<Component, T>
    Handle<T> GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->Parent())
            if (object->activeInHierarchy_)
                if (auto found = object->GetComponent<T>()) return found;
        return {};
    }
    std::size_t componentCount() const { return components_.size(); }

private:
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend struct detail::SceneQueries;
    friend void DontDestroyOnLoad(Object& object);

    template <class T>
    static T* Live(const std::shared_ptr<Component>& component) {
        auto* match = dynamic_cast<T*>(component.get());
        return match && !match->IsDestroyed() ? match : nullptr;
    }
    // Calls `visit` on this object and its descendants, pre-order, until it returns false.
    template <class Visit>
    bool VisitHierarchy(bool includeInactive, Visit&& visit) const;
    const SceneObject* Parent() const;

    void Attach(std::shared_ptr<Component> component);
    void DestroyNow() override;
    void DestroyComponent(Component& component);
    // Recomputes the activity below a change, calling the components' callbacks.
    void RefreshActiveInHierarchy();
    void SyncComponentsInHierarchy();
    void SetSceneInHierarchy(Scene* scene);

    Scene* scene_;
    std::shared_ptr<Transform> transform_;
    std::vector<std::shared_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
};

}  // namespace engine

#include "platform/engine/Transform.h"

namespace engine {

template <class Visit>
bool SceneObject::VisitHierarchy(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (!transform_->GetChild(i)->sceneObject().VisitHierarchy(includeInactive, visit))
            return false;
    return true;
}

}  // namespace engine
