#pragma once
// A pointing hint: a hand over a target found by its scene path (`targetPath`), tried every frame
// until found; a tap on the hand calls `clickAction`. A UI target has `put` and the hand centred
// on it, the hand at its size; a world target has them at its screen point through the main
// camera, the hand 300 x 300. `put` shows from `putDelay` seconds (unscaled) after each enable.
// GuideHintBikeTarget does the same but keeps `put` hidden. Main thread; lives with its object.
//
// Editor fields: "targetPath", "isWorldObject" (false), "put" and "handImage" (object
// references), "putDelay" (0.3).

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/Image.h"

namespace Vostra {

class GuideHintUiTarget : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    std::string targetPath;
    engine::Handle<engine::SceneObject> target;
    bool isWorldObject = false;
    engine::Handle<engine::SceneObject> put;
    engine::Handle<engine::Image> handImage;
    float putDelay = 0.3f;
    std::function<void()> clickAction;

    void SetClickAction(std::function<void()> act) { clickAction = std::move(act); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override { clickAction = nullptr; }
    // Whether `put` shows once its delay has passed.
    virtual bool ShowsPut() const { return true; }

private:
    void PlaceOnWorldTarget();
    void PlaceOnUiTarget();

    engine::Handle<engine::SceneObject> handObject_;
    float putTime = 0.0f;
};

class GuideHintBikeTarget : public GuideHintUiTarget {
protected:
    bool ShowsPut() const override { return false; }
};

}  // namespace Vostra
