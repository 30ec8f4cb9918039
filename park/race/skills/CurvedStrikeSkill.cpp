/*
 * Flies a copy of the struck rider's body between two anchors: RegisterObject stores the parties
 * and freezes the rider, Move works out the direction and places both anchors, and Fly moves the
 * carrier frame by frame until Complete undoes the freeze. The anchors hand the path from Move to
 * Fly, which reads them again each frame, so moving one bends a flight under way. Subclasses
 * choose the aim's height and hook in before the set-up and after the landing.
 */
#include "park/race/skills/CurvedStrikeSkill.h"

#include <algorithm>

#include "park/race/Rider.h"
#include "platform/animation/Animator.h"
#include "platform/animation/CurveField.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "platform/render/ParticleSystem.h"

namespace Ridgefell {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void CurvedStrikeSkill::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("singleStrikeTourist", singleStrikeTourist);
    fields.Read("_beginPosTrans", _beginPosTrans);
    fields.Read("_endPosTrans", _endPosTrans);
    fields.Read("RandomRevolveAngle", RandomRevolveAngle);
    fields.Read("randomResult", randomResult);
    fields.Read("duration", duration);
    fields.Read("_height", _height);
    fields.Read("deviationValue", deviationValue);
    fields.Read("deviationV3", deviationV3);
    engine::ReadCurveField(fields, "_posYCurve", _posYCurve);
    engine::ReadCurveField(fields, "_speedCurve", _speedCurve);
    engine::ReadCurveField(fields, "_revolveSpeedCurve", _revolveSpeedCurve);
}

void CurvedStrikeSkill::Awake() { line = sceneObject().GetComponent<engine::LineRenderer>(); }

void CurvedStrikeSkill::RegisterObject(engine::Handle<Transform> currentTran_, engine::Handle<Transform> targetTran_,
                                       engine::Handle<engine::Camera> camera, framework::Asset effectObj_,
                                       std::function<void()> complete_) {
    currentTran = std::move(currentTran_);
    targetTran = std::move(targetTran_);
    m_Camera = std::move(camera);
    effectObj = std::move(effectObj_);
    complete = std::move(complete_);
    // The check comes before the pause because the end of a flight is what resumes the rider: a
    // refused strike starts no flight, so a rider paused here would stay frozen.
    if (!CanFly()) return;
    if (const auto rider = targetTran->sceneObject().GetComponent<Rider>()) rider->Pause();
    if (const auto animator = targetTran->sceneObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
    Struck();
    Move();
}

bool CurvedStrikeSkill::CanFly() const {
    if (currentTran && targetTran && m_Camera && singleStrikeTourist && _beginPosTrans && _endPosTrans) return true;
    engine::Log::Warning(name() + ": a strike needs both riders, a camera, the carrier and both anchors");
    return false;
}

void CurvedStrikeSkill::Move() {
    // Checked again because Update calls this directly for `isTest`, without going through
    // RegisterObject.
    if (!CanFly()) return;
    const Vector3 struck = targetTran->position();
    PlaceCarrier(struck);
    const Transform* root = targetTran->Find("Root");
    Transform* resetRoot = singleStrikeTourist->transform().Find("ResetRoot");
    if (root && resetRoot) {
        singleStrikeRootObj = engine::Instantiate(root->sceneObject());
        Transform& copy = singleStrikeRootObj->transform();
        // Parented by local values, so the copy sits exactly on ResetRoot and turns about its
        // origin, while the local rotation taken over from the original keeps the body's pose.
        copy.SetParent(resetRoot, false);
        copy.SetLocalPosition(Vector3::zero);
        copy.SetLocalRotation(root->localRotation());
        for (const auto& system : singleStrikeRootObj->GetComponentsInChildren<engine::ParticleSystem>(true))
            system->sceneObject().SetActive(false);
    }
    _beginPosTrans->transform().SetPosition(struck);

    const Vector3 cameraPosition = m_Camera->transform().position();
    const Vector3 towardsCamera = (cameraPosition - currentTran->position()).normalized();
    // With the striking rider at z 0, the camera at z 10 and a deviation of 12, the aim lies at z
    // 22 before the offset; AimHeight then replaces its height.
    Vector3 aim = cameraPosition + towardsCamera * deviationValue + deviationV3;
    aim.y = AimHeight(aim, struck);
    strikeResult = Quaternion::LookRotation(struck - currentTran->position(), Vector3::up);
    cameraResult = Quaternion::LookRotation(aim - struck, Vector3::up);
    // A blend of 0 flies straight on along the strike, 1 flies at the aim point, and values
    // between turn from one to the other.
    const float blend = engine::Random::Range(randomResult.x, randomResult.y);
    finalForward = (Quaternion::Lerp(strikeResult, cameraResult, blend) * Vector3::forward).normalized();
    // The blend changes only the direction: the flight is as long as the way from the struck rider
    // to the aim point.
    _endPosTrans->transform().SetPosition(struck + finalForward * Vector3::Distance(aim, struck));
    PlaceCarrier(_endPosTrans->transform().position());

    Transform* effectAnchor = singleStrikeRootObj ? singleStrikeRootObj->transform().Find("Effect") : nullptr;
    if (effectObj && effectAnchor) {
        if (const auto effect = framework::SceneFile::Instantiate(*effectObj, effectAnchor)) {
            Transform& placed = effect->transform();
            placed.SetLocalPosition(Vector3::zero);
            placed.SetLocalRotation(Quaternion::identity);
            placed.SetLocalScale(Vector3::one);
            // Set in world space, so the effect's first child points along the flight whatever the
            // pose of the copy it hangs under.
            if (placed.childCount() > 0) placed.GetChild(0)->SetRotation(Quaternion::LookRotation(finalForward));
        }
    }

    targetTran->sceneObject().SetActive(false);
    // Two flights at once would both move the carrier and both call Complete, so the old one is
    // stopped first.
    if (flight) StopRoutine(flight);
    flight = StartRoutine(Fly());
}

engine::Routine CurvedStrikeSkill::Fly() {
    float clock = 0.0f;
    std::vector<Vector3> path;
    const float spinTotal = engine::Random::Range(RandomRevolveAngle.x, RandomRevolveAngle.y);
    float previousSpin = 0.0f;
    // With a duration of 1, frames of 0.25 s and a rate of 1, t takes 0, 0.25, 0.5 and 0.75; the
    // end itself is placed after the loop. A duration of 0 skips the loop, and with it the
    // division.
    while (clock < duration) {
        if (!singleStrikeTourist || !_beginPosTrans || !_endPosTrans) co_return;
        const float t = clock / duration;
        const float rate = _speedCurve.Evaluate(t);
        clock += (rate > 0.0f ? rate : 1.0f) * engine::Time::deltaTime();
        testTimer += engine::Time::deltaTime();
        // The curve gives the whole spin so far, not a speed, so each frame turns by the
        // difference only: with a total of 720 degrees, going from 0.25 to 0.5 turns 180 degrees
        // further, in the negative direction.
        const float spin = _revolveSpeedCurve.Evaluate(t) * spinTotal;
        if (Transform* resetRoot = singleStrikeTourist->transform().Find("ResetRoot"))
            resetRoot->Rotate(Vector3::forward, previousSpin - spin, engine::Space::World);
        previousSpin = spin;
        const Vector3 begin = _beginPosTrans->transform().position();
        const Vector3 end = _endPosTrans->transform().position();
        // The height curve is added to the straight line: halfway between heights 0 and 4, a curve
        // value of 1 with `_height` 3 gives 5.
        const Vector3 at =
            begin + (end - begin) * std::clamp(t, 0.0f, 1.0f) + Vector3::up * (_posYCurve.Evaluate(t) * _height);
        PlaceCarrier(at);
        path.push_back(at);
        co_await engine::NextFrame{};
    }
    if (line) {
        // Read before the move below, after which the vector's size can't be relied on.
        const int count = static_cast<int>(path.size());
        line->SetPositions(std::move(path));
        line->SetPositionCount(count);
    }
    // Leaves the height curve out, so a curve that doesn't come back to 0 ends in a visible jump.
    if (_endPosTrans) PlaceCarrier(_endPosTrans->transform().position());
    co_await engine::NextFrame{};
    Complete();
}

void CurvedStrikeSkill::Complete() {
    // Runs while the struck rider is still hidden and paused.
    Landed();
    if (targetTran) {
        targetTran->sceneObject().SetActive(true);
        if (const auto rider = targetTran->sceneObject().GetComponent<Rider>()) rider->Resume();
        if (const auto animator = targetTran->sceneObject().GetComponent<engine::Animator>())
            animator->SetEnabled(true);
    }
    // Called even when the struck rider was destroyed during the flight.
    if (complete) complete();
}

void CurvedStrikeSkill::PlaceCarrier(const Vector3& position) {
    if (singleStrikeTourist) singleStrikeTourist->transform().SetPosition(position);
}

void CurvedStrikeSkill::Update() {
    // Each request is cleared before it is carried out, so one setting acts once. This path
    // neither pauses the rider nor calls Struck, yet its flight ends in Complete like any other.
    if (isTest) {
        isTest = false;
        Move();
    }
    if (resume) {
        resume = false;
        if (targetTran && _beginPosTrans) {
            targetTran->SetPosition(_beginPosTrans->transform().position());
            targetTran->SetLocalRotation(Quaternion::identity);
            if (Transform* pivot = targetTran->Find("Root/Pivot")) pivot->SetLocalEulerAngles(Vector3::zero);
        }
    }
}

}  // namespace Ridgefell
