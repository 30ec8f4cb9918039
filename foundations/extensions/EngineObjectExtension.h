#pragma once
// Operations on scene objects. Main thread.

#include <string_view>

#include "platform/engine/SceneObject.h"

namespace Ridgefell {

class EngineObjectExtension {
public:
    // Sets the named layer on every descendant of `go` and then on `go` itself; an unknown
    // name is refused by each object with an error.
    static void SetLayerAll(engine::SceneObject& go, std::string_view layerName);
};

}  // namespace Ridgefell
