#pragma once
// An animated hint: `put` and `mask` are placed on a target found by its scene path (tried every
// frame until found): centred on a UI target, or on a world target's screen point through the
// main camera, converted into their parent element through the hint canvas's camera. The first
// frame after each enable that has a target shows `put` and `hand` (with `showHint`) and the
// mask (with `showMask`), which shrinks from 7 to `maskSize` in 0.5 s. A tap on the hand calls
// `clickAction`. Main thread; lives with its scene object.
//
// Editor fields: "targetPath", "put", "hand", "mask" (object references), "showHint",
// "showMask" (false each), "maskSize" (1).

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Vostra {

class GuideHintUITargetAnimat : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    std::string targetPath;
    engine::Handle<engine::SceneObject> target;
    engine::Handle<engine::SceneObject> put;
    engine::Handle<engine::SceneObject> hand;
    engine::Handle<engine::Image> handImage;
    engine::Handle<engine::SceneObject> mask;
    std::function<void()> clickAction;
    bool showHint = false;
    bool showMask = false;
    float maskSize = 1.0f;

    void SetClickAction(std::function<void()> act) { clickAction = std::move(act); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override { clickAction = nullptr; }

private:
    void HideParts();
    void Place(engine::SceneObject& placed);

    bool _init = false;
    engine::Tween maskTween_;
};

}  // namespace Vostra
