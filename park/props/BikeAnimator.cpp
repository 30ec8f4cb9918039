/*
 * Moves the bike through two timed phases. Flip records start times and start poses, and Update
 * blends from the recorded pose to the end pose of whichever phase's time window contains the
 * current moment. The two share the origin fields, which Flip overwrites between the phases.
 */
#include "park/props/BikeAnimator.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"

namespace Ridgefell {

namespace {
constexpr float kFlipTime = 0.25f;
constexpr float kLandTime = 0.3f;
const engine::Vector3 kFlipped{180.0f, -45.0f, 0.0f};
// 360 and not 0, because the angles are blended as plain numbers: from 180 the x angle passes 270
// and completes the turn in one direction.
const engine::Vector3 kUpright{360.0f, 0.0f, 0.0f};
}  // namespace

void BikeAnimator::OpenDownBikeAnimator(engine::Handle<engine::Transform> target) {
    targetTran = std::move(target);
    StartRoutine(Flip());
}

// Scales x and z by the forward vector's x, or by its z when x is exactly zero; y stays as set.
// With deviation (2, 1, 0) and forward (-1, 0, 0) the result is (-2, 1, 0).
engine::Vector3 BikeAnimator::Deviation() const {
    const auto f = transform().forward();
    if (f.x != 0.0f) return {deviation.x * f.x, deviation.y, deviation.z * f.x};
    if (f.z == 0.0f) return deviation;
    return {deviation.x * f.z, deviation.y, deviation.z * f.z};
}

engine::Routine BikeAnimator::Flip() {
    Begin1 = engine::Time::unscaledTime();
    originQuaternion = transform().eulerAngles();
    originPosition = transform().position();
    tempVector3 = originPosition + Deviation();
    co_await engine::WaitForSecondsRealtime{kFlipTime};
    // The second phase starts from the exact end of the first, whatever pose the last frame
    // happened to reach.
    originPosition = tempVector3;
    originQuaternion = kFlipped;
    Begin2 = engine::Time::unscaledTime();
}

void BikeAnimator::Update() {
    if (!targetTran) return;
    const float now = engine::Time::unscaledTime();
    const auto pose = [this](const engine::Vector3& angles, const engine::Vector3& position, float t) {
        transform().SetEulerAngles(engine::Vector3(engine::Mathf::Lerp(originQuaternion.x, angles.x, t),
                                                   engine::Mathf::Lerp(originQuaternion.y, angles.y, t),
                                                   engine::Mathf::Lerp(originQuaternion.z, angles.z, t)));
        transform().SetPosition(engine::Vector3::Lerp(originPosition, position, t));
    };
    // The factor 4 is 1 / kFlipTime, so 0.1 s into the phase t is 0.4. It must change together
    // with that constant.
    if (Begin1 <= now && now < Begin1 + kFlipTime) pose(kFlipped, tempVector3, engine::Mathf::Clamp01((now - Begin1) * 4));
    if (Begin2 <= now && now < Begin2 + kLandTime)
        pose(kUpright, targetTran->position(), engine::Mathf::Clamp01((now - Begin2) / kLandTime));
}

}  // namespace Ridgefell
