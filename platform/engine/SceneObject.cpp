/*
 * Creates and finds scene objects, and carries changes of activity, scene and lifetime through
 * their tree. The parent and child links live in the transforms; each object holds its components
 * and a cached activeInHierarchy_ flag, which combines its own flag with its parent's. An activity
 * change runs downward: the cached flag is set, the components sync, then the children recompute.
 * Destruction finishes the children before the parent's components, and a queue keeps what was
 * destroyed alive for the time being.
 */
#include "platform/engine/SceneObject.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/detail/ComponentRegistry.h"
#include "platform/engine/detail/DestroyQueue.h"
#include "platform/engine/detail/SceneList.h"

namespace engine {

namespace {

// The active child of `from` at a path of names, or null.
Transform* FindActivePath(Transform& from, std::string_view path) {
    // Follows the first active match at each level and does not go back. With two children "b" of
    // which only the second has a "c", the path "b/c" gives null. An empty path gives `from`
    // itself.
    Transform* current = &from;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        Transform* next = nullptr;
        for (int i = 0; i < current->childCount() && !next; ++i) {
            Transform* child = current->GetChild(i);
            if (child->sceneObject().activeInHierarchy() && child->name() == step) next = child;
        }
        if (!next) return nullptr;
        current = next;
    }
    return current;
}

}  // namespace

SceneObject::SceneObject(PrivateKey, std::string name, Scene* scene)
    : Object(std::move(name)), scene_(scene) {}

SceneObject::~SceneObject() = default;

Handle<SceneObject> SceneObject::Create(std::string name) {
    Scene& scene = SceneManager::TargetScene();
    return scene.CreateObject(std::move(name));
}

Handle<SceneObject> SceneObject::Find(std::string_view nameOrPath) {
    const bool fromRoot = nameOrPath.starts_with('/');
    if (fromRoot) nameOrPath.remove_prefix(1);
    // "/a/b/c" splits into the first name "a" and the rest "b/c"; plain "a" leaves the rest empty,
    // so the object with that name is itself the match.
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);

    Handle<SceneObject> found;
    // The result follows the VisitHierarchy rule: true goes on, false stops. A start with the
    // right name but no match for the rest of the path does not end the search.
    auto tryStart = [&](const SceneObject& start) {
        if (start.name() != first) return true;
        if (Transform* match = FindActivePath(start.transform(), rest))
            found = Handle<SceneObject>::From(&match->sceneObject());
        return !found;
    };
    detail::Scenes().ForEach([&](Scene& scene) {
        // Testing `found` here also keeps the roots of a further scene from replacing a match
        // already made.
        for (std::size_t i = 0; i < scene.roots_.size() && !found; ++i) {
            const SceneObject& root = *scene.roots_[i];
            if (fromRoot) {
                if (root.activeInHierarchy_) tryStart(root);
            } else {
                root.VisitHierarchy(false, tryStart);
            }
        }
    });
    return found;
}

void SceneObject::SetActive(bool active) {
    if (IsDestroyed() || activeSelf_ == active) return;
    // Under an inactive parent only this flag changes; the refresh then finds the combined value
    // still false and calls no component.
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error(fmt::format(
            "A scene object can only be in one layer; layer {} is outside 0 to 31.", layer));
        return;
    }
    layer_ = layer;
}

Handle<Scene> SceneObject::scene() const {
    return scene_ ? Handle<Scene>::From(scene_) : Handle<Scene>();
}

const SceneObject* SceneObject::Parent() const {
    Transform* parent = transform_->parent();
    return parent ? &parent->sceneObject() : nullptr;
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    // The owner is set and the component listed before the sync, so code that the sync runs can
    // already rely on both.
    component->sceneObject_ = this;
    components_.push_back(component);
    // Taken before the pointer is moved away below; the entry in components_ keeps the component
    // alive.
    Component& attached = *component;
    detail::ComponentRegistry::Instance().Register(std::move(component));
    attached.SyncState();
}

void SceneObject::RefreshActiveInHierarchy() {
    const SceneObject* parent = Parent();
    const bool active = activeSelf_ && (!parent || parent->activeInHierarchy_);
    // An unchanged value ends the walk, as nothing below can change either. A child switched off
    // by itself therefore stays off when its parent is activated, and its subtree is not visited.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    // By index, with the size read again at each step: a component added during a sync may
    // reallocate the vector, which would break iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->SyncState();
    for (int i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i)->sceneObject().RefreshActiveInHierarchy();
}

// Unlike RefreshActiveInHierarchy, this visits the whole subtree whether or not a flag changed,
// since after a scene is built the flags are right but the components have not been synced.
void SceneObject::SyncComponentsInHierarchy() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->SyncState();
    for (int i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i)->sceneObject().SyncComponentsInHierarchy();
}

void SceneObject::SetSceneInHierarchy(Scene* scene) {
    scene_ = scene;
    for (int i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i)->sceneObject().SetSceneInHierarchy(scene);
}

void SceneObject::DestroyNow() {
    // IsDestroyed turns true only after the teardown below, so destroying_ is what stops a second
    // call arriving from within it.
    if (IsDestroyed() || destroying_) return;
    destroying_ = true;
    // Children first; each one leaves the list as it is destroyed.
    for (const auto& child : transform_->children_.Snapshot()) child->DestroyNow();
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->TearDown();
    MarkDestroyed();
    transform_->MarkDestroyed();
    // Kept to the end of the frame; its list drops it without a search.
    detail::DestroyQueue::Instance().Keep(shared_from_this());
    transform_->Siblings().NoteDestroyed();
}

void SceneObject::DestroyComponent(Component& component) {
    // Runs before the search, so that a list changed during teardown cannot invalidate the
    // iterator.
    component.TearDown();
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() != &component) continue;
        // The queue takes over this share of ownership, so `component` is not freed by the erase
        // that follows.
        detail::DestroyQueue::Instance().Keep(std::move(*it));
        components_.erase(it);
        return;
    }
}

}  // namespace engine
