#pragma once
// Finding components by type over the loaded scenes (the kept objects included): components of
// objects that are active in the hierarchy, enabled or not, scene by scene in load order and
// depth first within a scene.

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {

namespace detail {
struct SceneQueries {
    // Calls `visit` on each such component until it returns false.
    static void VisitActiveComponents(const std::function<bool(Component&)>& visit);
};
}  // namespace detail

template <class T>
Handle<T> FindFirstObjectByType() {
    Handle<T> found;
    detail::SceneQueries::VisitActiveComponents([&](Component& component) {
        if (auto* match = dynamic_cast<T*>(&component)) found = Handle<T>::From(match);
        return !found;
    });
    return found;
}

template <class T>
std::vector<Handle<T>> FindObjectsByType() {
    std::vector<Handle<T>> found;
    detail::SceneQueries::VisitActiveComponents([&](Component& component) {
        if (auto* match = dynamic_cast<T*>(&component)) found.push_back(Handle<T>::From(match));
        return true;
    });
    return found;
}

}  // namespace engine
