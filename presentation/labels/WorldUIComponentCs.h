#pragma once
// An element of a screen-space canvas whose world units are screen pixels (a money popup, a
// name tag) kept over a point of the park: in its late update it projects the followed
// transform (or `targetV3`) plus the offsets through the camera onto the screen, optionally turns
// to look as if it lay in a world plane, and keeps a constant apparent size against the camera's
// orthographic size, times its open (springy) or close (snappy) animation scale. Its clock
// `curTime` runs 0..`time` at `speed`; with `isTimeScale` it runs on unscaled time. A followed
// target that is gone leaves it where it was. Main thread; lives with its scene object.

#include <functional>
#include <string>

#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector3.h"

namespace Ridgefell {

class WorldUIComponentCs : public engine::Component {
public:
    static constexpr int followTarget = 0;
    static constexpr int followPos = 1;

    float speed = 1.0f;
    engine::Handle<engine::Transform> target;
    engine::Vector3 targetV3;
    int followType = followTarget;
    engine::Vector3 TranslationIncrement;
    float time = 1.0f;
    float curTime = 0.0f;
    bool isLookLikeRotateWorld = false;
    engine::Matrix4x4 isLookLikeRotateMatrix = engine::Matrix4x4::identity;
    bool FixSizeByCamera = true;
    bool FixSizeByCameraMaxSize = false;
    bool isTimeScale = false;
    float openDuration = 0.75f;
    engine::Handle<engine::Camera> currentCamera;
    // The extra offset path, from the clock's fraction; zero by default.
    std::function<engine::Vector3(float)> translationIncrementExtra = [](float) { return engine::Vector3::zero; };
    float OpenBegin = 1000000.0f;
    float CloseBegin = 1000000.0f;
    float ABigTime = 1000000.0f;

    void Init();
    // The placement; the engine runs it after the updates of each frame.
    void LateUpdate() override;
    void SetTranslationIncrementExtra(const std::string& type);
    static float ScaleNormalCamSize() { return 18.0f; }
    static float ScaleMaxCamSize() { return 30.0f; }
    float OpenDuration() const { return openDuration; }
    static float CloseDuration() { return 0.3f; }
    void PlayOpenAnim() { OpenBegin = Now(); }
    void PlayCloseAnim() { CloseBegin = Now(); }
    void SetOpenDuration(float duration) { openDuration = duration; }
    // `currentCamera`, or the main camera when that is not set.
    engine::Handle<engine::Camera> GetMainCamera() const;
    // Moves the element to the end of its siblings (drawn on top).
    void SetLastTrans() { transform().SetAsLastSibling(); }

    // The open or close animation's scale at the label's now.
    engine::Vector3 AnimationScale() const;

private:
    float Now() const;
};

}  // namespace Ridgefell
