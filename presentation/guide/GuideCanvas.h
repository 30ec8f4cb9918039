#pragma once
// The tutorial overlay: a canvas covered by the `Mask` image, with one highlight (a hole the
// taps pass through) per target under `root`, and the current hint object under its child
// "Hints". A UI target gets a highlight over its rectangle; a world object gets one over the
// hand of the scene's pointing hint (without such a hint it gets none, with a warning).
// Main thread; lives with its scene object.
//
// Editor fields: "Mask" (object reference), "template" (the highlight asset), "rootTransform"
// (object reference), "planeDistance" (100), "material" (an asset, kept for the scripts).

#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/resource/LoadAssetCallbacks.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/Canvas.h"
#include "presentation/guide/GuideHighlight.h"
#include "presentation/guide/GuideMask.h"

namespace Vostra {

class GuideCanvas : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    engine::Handle<engine::Canvas> canvas;
    engine::Handle<GuideMask> Mask;
    framework::Asset material;
    float planeDistance = 100.0f;
    framework::Asset template_;
    engine::Handle<engine::Transform> rootTransform;
    std::string currentGuidePurposeName;
    std::string currentGuideStepName;
    std::string currentFinishedGuideStepName;

    // Activates the overlay with a highlight per existing target; adopts `hint` under "Hints".
    void Show(const std::vector<engine::Handle<engine::SceneObject>>& highlightTargets, const engine::Handle<engine::SceneObject>& hint);
    // Deactivates the overlay's object.
    void Hide();
    // Whether the mask takes (and swallows) pointer hits.
    void BlockRaycast(bool block);
    // Forgets the highlights and destroys every child of `root` and of "Hints".
    void Clear();
    bool HitTestHighlights(const engine::Vector2& screenPoint, const engine::Camera* eventCamera) const;
    engine::Transform& root() const;
    const std::vector<engine::Handle<GuideHighlight>>& highlights() const { return highlights_; }

private:
    engine::Transform& Hints();
    engine::Handle<GuideHighlight> AddHighlight();

    // The mask, taken from `maskObject_` when the scene data named one.
    engine::Handle<GuideMask> MaskImage();

    engine::Handle<engine::SceneObject> maskObject_;
    engine::Handle<engine::Transform> _hints;
    std::vector<engine::Handle<GuideHighlight>> highlights_;
};

}  // namespace Vostra
