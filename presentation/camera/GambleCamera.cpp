/*
 * Solves an orthographic view for one renderer's bounds: first the half-height that the width
 * needs, then a larger one if the height asks for it, then the position from that result. Frame
 * keeps nothing between calls, so a changed target, offset or screen size shows at the next call.
 */
#include "presentation/camera/GambleCamera.h"

#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/render/Renderer.h"

namespace Ridgefell {

void GambleCamera::ReadEditorFields(const framework::SceneFields& fields) {
    engine::Handle<engine::SceneObject> object;
    fields.Read("orthographicCamera", object);
    if (object) orthographicCamera = object->GetComponent<engine::Camera>();
    // Cleared so that the camera's object cannot carry over as the target.
    object = {};
    fields.Read("targetObject", object);
    if (object) targetObject = engine::Handle<engine::Transform>::From(&object->transform());
    fields.Read("bottomOffset", bottomOffset);
    fields.Read("sideOffset", sideOffset);
}

void GambleCamera::Frame() {
    if (!orthographicCamera || !targetObject) return;
    const auto renderer = targetObject->sceneObject().GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Log::Error("Target object does not have a Renderer component.");
        return;
    }
    const engine::Vector3 extent = renderer->bounds().size();
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // The size is half the view's height, so the view is 2 * size * aspect wide. With an extent of
    // 3.8 by 9, sideOffset 0.1, bottomOffset 1 and aspect 0.5 this gives 4 / 1 = 4; the height
    // then needs 10 > 8, which raises size to 5.
    float size = (extent.x + 2.0f * sideOffset) / (2.0f * aspect);
    if (extent.y + bottomOffset > 2.0f * size) size = (extent.y + bottomOffset) / 2.0f;
    orthographicCamera->SetOrthographicSize(size);
    const engine::Vector3 target = targetObject->position();
    engine::Transform& view = orthographicCamera->transform();
    view.SetPosition({target.x, target.y - extent.y / 2.0f + size + bottomOffset, view.position().z});
}

}  // namespace Ridgefell
