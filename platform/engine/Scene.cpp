/*
 * Creates root objects, hands out handles to them and tears them down on unload. The root list
 * holds shared pointers, while callers receive handles. Unloading destroys the roots first, then
 * marks the scene, after which creation logs an error and returns an empty handle.
 */
#include "platform/engine/Scene.h"

#include <fmt/format.h>

#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/detail/DestroyQueue.h"

namespace engine {

Scene::~Scene() = default;

std::vector<Handle<SceneObject>> Scene::GetRootObjects() const {
    std::vector<Handle<SceneObject>> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) roots.emplace_back(root);
    return roots;
}

Handle<SceneObject> Scene::CreateObject(std::string name) {
    if (IsDestroyed()) {
        Log::Error(fmt::format("Cannot create '{}' in the unloaded scene '{}'.", name, this->name()));
        return {};
    }
    auto object = std::make_shared<SceneObject>(SceneObject::PrivateKey{}, std::move(name), this);
    // The transform is made in a second step because it needs a reference to the finished object.
    object->transform_ = Transform::Create(*object);
    roots_.push_back(object);
    return Handle<SceneObject>(object);
}

void Scene::DestroyNow() {
    Log::Error(fmt::format("Scene '{}' cannot be destroyed as an object; unload it instead.", name()));
}

void Scene::Unload() {
    // Destruction detaches objects from their owner, so the loop walks a snapshot rather than the
    // changing list.
    for (const auto& root : roots_.Snapshot()) DestroyImmediate(*root);
    MarkDestroyed();
    // Destroyed objects still point here until the end of the frame.
    detail::DestroyQueue::Instance().Keep(shared_from_this());
}

}  // namespace engine
