#pragma once
// A vertical stack of elements that collapse with short animations. VContent lays its active
// child VElements out top to bottom every frame (and on RefreshContent) and takes their total
// height. A VElement is anchored at its parent's top centre, offset by the total heights before
// it; with ChildsControlHeight its height is that of its first MaxShowChildSize child elements
// (all when 0). Growing heights and downward moves apply at once; shrinking heights and upward
// moves take 0.2 s (linear, unscaled). With ControlInView it keeps its bottom inside a scrolled
// content's view. Its tweens end with it. Main thread; each lives with its scene object.
//
// Editor fields (VElement): "MaxShowChildSize" (0), "Height", "PaddingTop", "PaddingBottom" (0
// each), "ChildsControlHeight" (false).

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/math/Vector2.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace Ridgefell {

struct TargetTween {
    engine::Vector2 target;
    engine::Tween tweener;
};

class VElement : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    int MaxShowChildSize = 0;
    float Height = 0.0f;
    float PaddingTop = 0.0f;
    float PaddingBottom = 0.0f;
    bool ChildsControlHeight = false;

    void Init(float y, int index);
    float GetTotalHeight() const { return Height + PaddingTop + PaddingBottom; }
    void StartControlInView(float height, engine::Handle<engine::RectTransform> conten);
    void EndControlInView() { ControlInView = false; }
    // Tweens the canvas group's alpha to `endValue`; without a group nothing happens.
    void Fade(float endValue, float duration, std::function<void()> callback);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ApplySize();
    void ApplyPosition();

    bool ControlInView = false;
    float viewHeight = 0.0f;
    engine::Handle<engine::RectTransform> content;
    TargetTween sizeT{{-1.0f, -1.0f}, {}};
    TargetTween posT{{1.0f, 1.0f}, {}};
    engine::Tween fadeTween_;
    std::vector<engine::Handle<VElement>> _childs;
    float _y = 0.0f;
    int _index = 0;
};

class VContent : public engine::Component {
public:
    void RefreshContent();

protected:
    void Update() override { RefreshContent(); }

private:
    std::vector<engine::Handle<VElement>> _childs;
};

// Lays the active child VElements of `parent` out from its top; answers their total height.
float LayOutElements(engine::Transform& parent, std::vector<engine::Handle<VElement>>& elements);

}  // namespace Ridgefell
