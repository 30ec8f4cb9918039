#include "foundations/extensions/TransformExtension.h"

#include "foundations/extensions/EngineObjectExtension.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/SceneObject.h"

void TransformExtension::SetLayerAllChildren(engine::Transform& self, std::string_view layerName, bool recursive) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    for (int i = 0; i < self.childCount(); ++i) {
        engine::SceneObject& child = self.GetChild(i)->sceneObject();
        if (recursive) Ridgefell::EngineObjectExtension::SetLayerAll(child, layerName);
        else child.SetLayer(layer);
    }
}
