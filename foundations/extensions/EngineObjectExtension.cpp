#include "foundations/extensions/EngineObjectExtension.h"

#include "platform/engine/LayerMask.h"
#include "platform/engine/Transform.h"

namespace Ridgefell {

namespace {
void SetLayerBelow(engine::Transform& parent, int layer) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform& child = *parent.GetChild(i);
        SetLayerBelow(child, layer);
        child.sceneObject().SetLayer(layer);
    }
}
}  // namespace

void EngineObjectExtension::SetLayerAll(engine::SceneObject& go, std::string_view layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    SetLayerBelow(go.transform(), layer);
    go.SetLayer(layer);
}

}  // namespace Ridgefell
