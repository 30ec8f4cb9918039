/*
 * Projects points between world, viewport and screen space for one camera. The world/viewport pair
 * does the projection through HalfHeightAt, and the viewport/screen pair scales by pixelRect; the
 * screen/world conversions and the rays are chains of these. The screen size is asked for on each
 * call, so a change applies at once. The z of a point stays its depth in front of the camera
 * through the viewport and screen steps.
 */
#include "platform/camera/Camera.h"

#include "platform/camera/PostProcessVolume.h"

#include "platform/engine/Find.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"

namespace engine {

void Camera::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("orthographic", orthographic_);
    fields.Read("orthographicSize", orthographicSize_);
    fields.Read("fieldOfView", fieldOfView_);
    fields.Read("nearClipPlane", nearClipPlane_);
    fields.Read("farClipPlane", farClipPlane_);
}

Handle<Camera> Camera::main() {
    // Kept while it stays a running main camera: a search visits every component of the scenes.
    static Handle<Camera> found;
    const auto isMain = [](const Handle<Camera>& camera) {
        return camera && camera->isActiveAndEnabled() && camera->CompareTag("MainCamera");
    };
    // The kept camera wins while it qualifies, even if another tagged camera has been enabled
    // since.
    if (isMain(found)) return found;
    found = {};
    for (auto& camera : FindObjectsByType<Camera>())
        if (isMain(camera)) return found = camera;
    return {};
}

Rect Camera::pixelRect() const {
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    // With rect_ (0.5, 0, 0.5, 1) on a 1920x1080 screen this is (960, 0, 960, 1080).
    return {rect_.x * width, rect_.y * height, rect_.width * width, rect_.height * height};
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

float Camera::HalfHeightAt(float depth) const {
    // In perspective it grows with depth: at 60 degrees and depth 10 it is 10 * tan(30 degrees),
    // about 5.77. Orthographic ignores the depth.
    return orthographic_ ? orthographicSize_ : depth * Mathf::Tan(fieldOfView_ * Mathf::Deg2Rad / 2.0f);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Transform& view = transform();
    const Vector3 local = Quaternion::Inverse(view.rotation()) * (position - view.position());
    const float halfHeight = HalfHeightAt(local.z);
    // Orthographic with size 5 and aspect 2: local (10, -5) gives 0.5 + 10/20 = 1 and 0.5 - 5/10 =
    // 0, the lower right corner.
    return {0.5f + local.x / (2.0f * halfHeight * aspect()), 0.5f + local.y / (2.0f * halfHeight), local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    const float halfHeight = HalfHeightAt(position.z);
    // Undoes WorldToViewportPoint, so z must be the wanted depth; in perspective a z of 0 gives
    // the camera's own position for any x and y.
    const Vector3 local{(position.x - 0.5f) * 2.0f * halfHeight * aspect(), (position.y - 0.5f) * 2.0f * halfHeight,
                        position.z};
    const Transform& view = transform();
    return view.position() + view.rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    return {(position.x - pixels.x) / pixels.width, (position.y - pixels.y) / pixels.height, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    const Vector3 origin = ViewportToWorldPoint({position.x, position.y, nearClipPlane_});
    // Orthographic rays are parallel; a perspective ray points from the camera's position through
    // the near-plane point.
    if (orthographic_) return {origin, transform().forward()};
    return {origin, origin - transform().position()};
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

void RegisterCameraSceneTypes() {
    framework::SceneTypeRegistry::Register<Camera>();
    framework::SceneTypeRegistry::Register<PostProcessVolume>();
}

}  // namespace engine
