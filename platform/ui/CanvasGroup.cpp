/*
 * Answers what the groups above a UI object add up to. Both static queries walk from the object to
 * the root through ForEachGroup and fold each running group into one result, while raycast
 * blocking is answered by each group for itself.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace engine {
namespace {

// Calls `visit` with each running group from `at` upwards, stopping after a group that
// ignores its parents.
template <class Visit>
void ForEachGroup(const Transform& at, Visit visit) {
    for (const Transform* node = &at; node; node = node->parent()) {
        for (const auto& group : node->sceneObject().GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            visit(*group);
            // Tested after the visit, so the group that ignores its parents still counts itself.
            if (group->ignoreParentGroups()) return;
        }
    }
}

}  // namespace

void CanvasGroup::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("alpha", alpha_);
    // Passes the value just read through the setter, so scene data is clamped as well.
    SetAlpha(alpha_);
    fields.Read("interactable", interactable_);
    fields.Read("blocksRaycasts", blocksRaycasts_);
    fields.Read("ignoreParentGroups", ignoreParentGroups_);
}

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

bool CanvasGroup::IsRaycastLocationValid(const Vector2&, const Camera*) const { return blocksRaycasts_; }

bool CanvasGroup::AllowsInteraction(const Transform& at) {
    bool allowed = true;
    // One group that refuses is enough; without any groups the answer stays true.
    ForEachGroup(at, [&](const CanvasGroup& group) { allowed = allowed && group.interactable(); });
    return allowed;
}

float CanvasGroup::GroupAlpha(const Transform& at) {
    float alpha = 1.0f;
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25, and no groups give 1.
    ForEachGroup(at, [&](const CanvasGroup& group) { alpha *= group.alpha(); });
    return alpha;
}

}  // namespace engine
