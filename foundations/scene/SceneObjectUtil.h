#pragma once
// Scene objects found by a slash-separated path that may pass through inactive objects, and the
// active scene emptied at once. No state; main thread.

#include <string_view>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace Ridgefell {

class SceneObjectUtil {
public:
    SceneObjectUtil() = default;

    // The active object of that name or path in the loaded scenes; failing that, the object at
    // "root/rest" below the active scene's first root of that name, inactive ones included (a
    // path without a slash, or one starting with it, names a root as a whole). Empty when none.
    static engine::Handle<engine::SceneObject> FindSceneObject(std::string_view path);
    // Destroys every root object of the active scene, with its descendants, immediately.
    static void DestroyAllSceneObjects();

private:
    // The active scene's first root object named exactly `path`, or empty.
    static engine::Handle<engine::SceneObject> FindRootSceneObject(std::string_view path);
};

}  // namespace Ridgefell
