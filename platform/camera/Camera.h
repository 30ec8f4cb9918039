#pragma once
// A view of the scene from its object's transform: perspective (vertical field of view) or
// orthographic (half the view height in world units), looking along the transform's forward
// axis (left-handed, y up). Converts points between world space, the viewport (0..1 from the
// lower left of the camera's rectangle, z the distance in front of the camera) and screen
// pixels (Screen.h), and makes rays through viewport and screen points. Scale of the transform
// does not apply. Main thread; lives with its scene object.
//
// Editor fields: "orthographic" (false), "orthographicSize" (5), "fieldOfView" (60),
// "nearClipPlane" (0.3), "farClipPlane" (1000).

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace engine {

class Camera : public Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // The first running camera tagged "MainCamera"; empty when there is none.
    static Handle<Camera> main();

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Degrees, vertical.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    // The part of the screen drawn into, in viewport units ((0, 0, 1, 1) by default).
    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& rect) { rect_ = rect; }

    // The camera's rectangle on the screen, in pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rectangle; 1 while it has no height.
    float aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // From the near plane, along the forward axis (orthographic) or away from the camera.
    Ray ViewportPointToRay(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;

private:
    // Half the view's width and height at distance `depth`.
    float HalfHeightAt(float depth) const;

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
};

// Registers the camera for scene files.
void RegisterCameraSceneTypes();

}  // namespace engine
