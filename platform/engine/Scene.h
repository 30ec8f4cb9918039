#pragma once
// A loaded scene: a name and its root objects, which it owns. Scenes come and go through the
// scene manager.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/engine/detail/SiblingList.h"

namespace engine {

class SceneObject;
namespace detail {
struct SceneQueries;
}

class Scene final : public Object {
    struct PrivateKey {};

public:
    Scene(PrivateKey, std::string name) : Object(std::move(name)) {}
    ~Scene() override;

    bool isLoaded() const { return !IsDestroyed(); }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<Handle<SceneObject>> GetRootObjects() const;
    // A new active root object of this scene.
    Handle<SceneObject> CreateObject(std::string name);

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;
    friend class SceneManager;
    friend struct detail::SceneQueries;
    friend void DontDestroyOnLoad(Object& object);
    friend void ResetEngine();

    static std::shared_ptr<Scene> Create(std::string name) {
        return std::make_shared<Scene>(PrivateKey{}, std::move(name));
    }
    // Scenes are unloaded through the scene manager, never destroyed as objects.
    void DestroyNow() override;
    // Destroys every root object at once, then marks the scene unloaded.
    void Unload();

    detail::SiblingList roots_;
    // While its contents are built, components attach without awaking.
    bool building_ = false;
};

}  // namespace engine
