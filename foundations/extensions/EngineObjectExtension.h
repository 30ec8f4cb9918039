#pragma once
// The engine's null test as an operation, and one layer over a whole hierarchy. Stateless;
// main thread.

#include <string_view>

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace Ridgefell {

class EngineObjectExtension {
public:
    // True for an empty handle and for a destroyed object.
    static bool IsNull(const engine::Handle<engine::Object>& target);
    // Sets the named layer on every descendant of `go`, depth first, each child before its own
    // children, and last on `go` itself; an unknown name is refused by each object with an error.
    static void SetLayerAll(engine::SceneObject& go, std::string_view layerName);
};

}  // namespace Ridgefell
