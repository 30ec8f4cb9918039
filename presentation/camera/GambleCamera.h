#pragma once
// Frames one object with an orthographic camera: when it starts and every frame, the camera's
// size fits the width of `targetObject`'s renderer bounds plus `sideOffset` on each side (or,
// when that leaves too little room, the height plus `bottomOffset`), and the camera moves, on
// its own z, above the target so that the bounds' bottom edge sits `bottomOffset` over the
// view's lower edge. A target without a renderer logs "Target object does not have a Renderer
// component." and leaves the camera; without a camera or a target nothing happens. Main
// thread; lives with its scene object.
//
// Editor fields: "orthographicCamera" (the object with the camera), "targetObject" (an object),
// "bottomOffset" (1), "sideOffset" (0.1).

#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace Ridgefell {

class GambleCamera : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    engine::Handle<engine::Camera> orthographicCamera;
    engine::Handle<engine::Transform> targetObject;
    float bottomOffset = 1.0f;
    float sideOffset = 0.1f;

protected:
    void Start() override { Frame(); }
    void Update() override { Frame(); }

private:
    void Frame();
};

}  // namespace Ridgefell
