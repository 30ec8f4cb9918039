#pragma once
// A pointer target covering the whole screen: a graphic stretched over an overlay canvas with
// its raycaster, for components that take the UI event system's drag and click events.

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

namespace presentation_test {

inline engine::Handle<engine::SceneObject> MakeScreenTarget(const std::string& name) {
    auto canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto target = engine::SceneObject::Create(name);
    target->transform().SetParent(&canvas->transform(), false);
    auto element = target->AddComponent<engine::RectTransform>();
    element->SetAnchorMin({0, 0});
    element->SetAnchorMax({1, 1});
    element->SetSizeDelta({0, 0});
    target->AddComponent<engine::Graphic>();
    return target;
}

}  // namespace presentation_test
