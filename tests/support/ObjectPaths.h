#pragma once
// Builds a nested object as a scene's prefab holds it: a new object at a path of names below a
// root ("Button/OnceButton/GreenPortal (1)"), with the objects on the way made too.

#include <algorithm>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace testing_support {

inline engine::Handle<engine::SceneObject> AddObjectAt(engine::SceneObject& root, const std::string& path) {
    engine::Transform* parent = &root.transform();
    engine::Handle<engine::SceneObject> part;
    for (std::size_t begin = 0; begin <= path.size();) {
        const std::size_t slash = std::min(path.find('/', begin), path.size());
        part = engine::SceneObject::Create(path.substr(begin, slash - begin));
        part->transform().SetParent(parent, false);
        parent = &part->transform();
        begin = slash + 1;
    }
    return part;
}

}  // namespace testing_support
