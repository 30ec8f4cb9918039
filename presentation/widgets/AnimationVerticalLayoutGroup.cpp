/*
 * Lets the column layout compute each child's place, then holds the child at an animated height on
 * the way there. The late update advances the slides, runs the base layout and records which
 * children are present, which decides who slides next time.
 */
#include "presentation/widgets/AnimationVerticalLayoutGroup.h"

#include <memory>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

void AnimationVerticalLayoutGroup::LateUpdate() {
    for (auto& [id, slide] : slides_) slide.tween.Advance();
    VerticalLayoutGroup::LateUpdate();
    m_ExistChildSet.clear();
    for (int i = 0; i < transform().childCount(); ++i) m_ExistChildSet.insert(transform().GetChild(i)->sceneObject().GetInstanceID());
    std::erase_if(slides_, [this](const auto& entry) { return !m_ExistChildSet.contains(entry.first); });
}

void AnimationVerticalLayoutGroup::SetChildAlongAxis(engine::RectTransform& child, int axis, float position, float size) {
    // Must be read before the base call, which moves the child to its final place.
    const float before = child.anchoredPosition().y;
    VerticalLayoutGroup::SetChildAlongAxis(child, axis, position, size);
    if (axis != 1) return;
    const int id = child.sceneObject().GetInstanceID();
    const float target = child.anchoredPosition().y;
    if (!m_ExistChildSet.contains(id)) {
        m_ExistChildSet.insert(id);
        return;
    }
    auto [entry, added] = slides_.try_emplace(id);
    Slide& slide = entry->second;
    if (added || slide.target != target) {
        // A slide redirected midway goes on from where it is: heading for -100 and now at -70, a
        // new target of -160 starts from -70.
        const float from = added || !slide.tween.IsActive() ? before : slide.current;
        slide.target = target;
        slide.current = from;
        const auto element = engine::Handle<engine::RectTransform>::From(&child);
        // The pointer stays valid because map nodes do not move when other entries come or go.
        Slide* moving = &slide;
        slide.tween = engine::Tween(m_Duration, m_Ease, !m_ScaledTime, [element, moving, from, target](float t) {
            moving->current = from + (target - from) * t;
            if (element) element->SetAnchoredPosition({element->anchoredPosition().x, moving->current});
        });
    }
    // The base call has just put the child at its target, so the animated height is set again.
    if (slide.tween.IsActive()) child.SetAnchoredPosition({child.anchoredPosition().x, slide.current});
}
