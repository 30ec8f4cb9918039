/*
 * Places a label on the screen in LateUpdate: it advances the clock, projects the anchor with its
 * offsets through the camera, then sets rotation and scale where the flags ask for them. The open
 * and close animations exist only as start times, which Init and the Play methods write and
 * AnimationScale compares with Now. Those times belong to the clock that isTimeScale selects, so
 * the flag has to be settled before an animation starts.
 */
#include "presentation/labels/WorldUIComponentCs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundations/easing/TweenFuns.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector4.h"

namespace Ridgefell {
namespace {

// Overshoots and settles: at t = 0.1 the result is 0.5 * 0.5 + 1 = 1.25. The end is returned
// exactly because the formula would leave about 1.0005 there.
float ElasticOut(float t) {
    const float clamped = std::min(t, 1.0f);
    if (clamped == 0.0f) return 0.0f;
    if (clamped == 1.0f) return 1.0f;
    return std::pow(2.0f, -10.0f * clamped) * std::sin((clamped - 0.075f) * 2.0f * std::numbers::pi_v<float> / 0.3f) + 1.0f;
}

}  // namespace

float WorldUIComponentCs::Now() const { return isTimeScale ? engine::Time::unscaledTime() : engine::Time::time(); }

void WorldUIComponentCs::Init() {
    curTime = 0.0f;
    OpenBegin = Now();
    // Parks the close far in the future, so that only the open animation runs until PlayCloseAnim
    // sets a real time.
    CloseBegin = ABigTime;
}

engine::Handle<engine::Camera> WorldUIComponentCs::GetMainCamera() const {
    return currentCamera ? currentCamera : engine::Camera::main();
}

void WorldUIComponentCs::SetTranslationIncrementExtra(const std::string& type) {
    if (type == "MoneyUI") {
        translationIncrementExtra = [](float t) {
            // A quarter sine wave that rises fast and then slows: 1.41 units at half time, 2 at
            // the end.
            return engine::Vector3{0.0f, 2.0f * std::sin(std::numbers::pi_v<float> / 2.0f * std::min(t, 1.0f)), 0.0f};
        };
        return;
    }
    engine::Log::Warning("未知 WorldUI Type: " + type + ", SetTranslationIncrementExtra = (0,0,0)");
    translationIncrementExtra = [](float) { return engine::Vector3::zero; };
}

engine::Vector3 WorldUIComponentCs::AnimationScale() const {
    const float now = Now();
    // Tested before the close, so the open animation wins where the two overlap.
    if (OpenBegin <= now && now < OpenBegin + openDuration) {
        const float t = (now - OpenBegin) / openDuration;
        return {ElasticOut(t), TweenFuns::Bounce::easeOut(t, 0.0f, 1.0f, 1.0f), 1.0f};
    }
    if (CloseBegin <= now && now < CloseBegin + CloseDuration()) {
        const float r = std::min((now - CloseBegin) / CloseDuration(), 1.0f);
        // Swells slightly before it shrinks: r = 0.5 gives about 1.09, and r = 1 gives 0.
        const float v = 1.0f - r * r * (2.70158f * r - 1.70158f);
        return {v, v, 1.0f};
    }
    return now < OpenBegin ? engine::Vector3{0.0f, 0.0f, 1.0f} : engine::Vector3::one;
}

void WorldUIComponentCs::LateUpdate() {
    if (followType == followTarget && !target) return;
    const float frame = isTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // The clamp stops the clock at its end, so the extra offset holds its final value. The time
    // field must be above zero, as it also divides the clock below.
    curTime = std::clamp(curTime + frame * speed, 0.0f, time);
    const auto camera = GetMainCamera();
    if (!camera) return;
    const engine::Vector3 base = followType == followTarget ? target->position() : targetV3;
    const engine::Vector3 anchor = base + TranslationIncrement + translationIncrementExtra(curTime / time);
    const engine::Vector3 screen = camera->WorldToScreenPoint(anchor);
    // The projected depth is dropped, which keeps the label in the canvas plane.
    transform().SetPosition({screen.x, screen.y, 0.0f});

    const engine::Transform& view = camera->transform();
    if (isLookLikeRotateWorld) {
        const engine::Matrix4x4 axes(engine::Vector4(view.right().x, view.right().y, view.right().z, 0.0f),
                                     engine::Vector4(view.up().x, view.up().y, view.up().z, 0.0f),
                                     engine::Vector4(view.forward().x, view.forward().y, view.forward().z, 0.0f),
                                     engine::Vector4(0.0f, 0.0f, 0.0f, 1.0f));
        const engine::Matrix4x4 toView = axes.inverse();
        const auto forward = toView.MultiplyPoint3x4(isLookLikeRotateMatrix.MultiplyPoint3x4({0.0f, 0.0f, 1.0f}));
        const auto up = toView.MultiplyPoint3x4(isLookLikeRotateMatrix.MultiplyPoint3x4({0.0f, 1.0f, 0.0f}));
        transform().SetRotation(engine::Quaternion::LookRotation(forward, up));
    }
    if (FixSizeByCamera) {
        // In the normal mode an orthographic size of 18 gives a factor of 1 and 36 gives 0.5, so
        // the label shrinks as the view widens.
        const float k = (FixSizeByCameraMaxSize ? ScaleMaxCamSize() : ScaleNormalCamSize()) / camera->orthographicSize();
        const engine::Vector3 animation = AnimationScale();
        transform().SetLocalScale({k * animation.x, k * animation.y, k * animation.z});
    }
}

}  // namespace Ridgefell
