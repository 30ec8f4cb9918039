/*
 * Wraps the handle's null test and spreads a named layer over a hierarchy, resolving the name once
 * and leaving the descendants to TransformExtension.
 */
#include "foundations/extensions/EngineObjectExtension.h"

#include "foundations/extensions/TransformExtension.h"
#include "platform/engine/LayerMask.h"

namespace Ridgefell {

bool EngineObjectExtension::IsNull(const engine::Handle<engine::Object>& target) { return !target; }

void EngineObjectExtension::SetLayerAll(engine::SceneObject& go, std::string_view layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    TransformExtension::SetLayerAllChildren(go.transform(), layer, true);
    // The call above handles what lies below `go`, so the root is set separately.
    go.SetLayer(layer);
}

}  // namespace Ridgefell
