/*
 * Keeps a UI group's depth and its canvas's sorting order in step; a depth that arrives before
 * Awake has fetched the canvas is only stored, and Start applies it.
 */
#include "startup/loaders/UiGroupHelper.h"

#include "platform/engine/GetOrAddComponent.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

namespace Ridgefell {

void UiGroupHelper::SetDepth(int depth) {
    m_Depth = depth;
    if (m_CachedCanvas) m_CachedCanvas->SetSortingOrder(depth);
}

void UiGroupHelper::Awake() {
    m_CachedCanvas = engine::GetOrAddComponent<engine::Canvas>(sceneObject());
    engine::GetOrAddComponent<engine::GraphicRaycaster>(sceneObject());
}

void UiGroupHelper::Start() {
    // Needs Awake to have run, because the canvas handle is used untested.
    m_CachedCanvas->SetOverrideSorting(true);
    m_CachedCanvas->SetSortingOrder(m_Depth);
    if (const auto element = engine::RectTransform::Of(transform())) element->StretchOverParent();
}

}  // namespace Ridgefell
