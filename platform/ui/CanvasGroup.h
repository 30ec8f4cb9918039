#pragma once
// Settings shared by a UI subtree: `alpha` (multiplies the subtree's drawn alpha), `interactable`
// (controls below take input only while every group above them allows it), `blocksRaycasts`
// (false lets pointer hits pass through the subtree's graphics) and `ignoreParentGroups` (groups
// above this one no longer count). A disabled group counts for nothing. Main thread; lives with
// its scene object.
//
// Editor fields: "alpha" (1), "interactable" (true), "blocksRaycasts" (true),
// "ignoreParentGroups" (false).

#include "platform/engine/Component.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/RaycastFilter.h"

namespace engine {

class Transform;

class CanvasGroup : public Component, public ICanvasRaycastFilter, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    float alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // Pointer hits pass through while the group does not block raycasts.
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    // Whether the groups from `at` up to the root (or up to a group that ignores its parents)
    // allow interaction.
    static bool AllowsInteraction(const Transform& at);
    // The product of those groups' alphas.
    static float GroupAlpha(const Transform& at);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
