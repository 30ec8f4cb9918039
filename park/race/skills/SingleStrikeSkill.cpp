/*
 * Launches a struck rider as a physics body and keeps it spinning. RegisterObject gathers the
 * rider's components, draws the path and launches at once; Update then either redraws the path or
 * turns the rider, depending on isPlay. LaunchVelocity serves both the prediction and the launch.
 */
#include "park/race/skills/SingleStrikeSkill.h"

#include "park/race/Rider.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

void SingleStrikeSkill::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("IsTest", IsTest);
    fields.Read("stepCount", stepCount);
    fields.Read("calculateCountPerStep", calculateCountPerStep);
    fields.Read("addedSpeed", addedSpeed);
    fields.Read("addedForce", addedForce);
    fields.Read("drag", drag);
    fields.Read("mass", mass);
    fields.Read("revolveSpeed", revolveSpeed);
}

void SingleStrikeSkill::Awake() { line = sceneObject().GetComponent<engine::LineRenderer>(); }

void SingleStrikeSkill::RegisterObject(engine::Handle<engine::SceneObject> tourist_, std::function<void()> complete_) {
    // A null rider leaves the earlier rider, callback and flight untouched.
    if (!tourist_) return;
    tourist = tourist_;
    complete = std::move(complete_);
    myRigidbody = tourist->GetComponent<MyRigidbody>();
    if (!myRigidbody) myRigidbody = tourist->AddComponent<MyRigidbody>();
    m_rigidbody = tourist->GetComponent<engine::Rigidbody>();
    if (!m_rigidbody) m_rigidbody = tourist->AddComponent<engine::Rigidbody>();
    m_rigidbody->SetIsKinematic(true);
    if (const auto rider = tourist->GetComponent<Rider>()) rider->Pause();
    if (const auto animator = tourist->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    // Drawing comes before launching because it hands drag and mass to the body, and because the
    // prediction adds LaunchVelocity to the body's own velocity; after a launch that speed would
    // count twice.
    DrawLine();
    Launch();
}

// With the root facing (1, 0, 0) and addedSpeed (0, 5, 8) the result is (8, 5, 0). Without a root
// the forward part is zero and only the upward 5 remains.
engine::Vector3 SingleStrikeSkill::LaunchVelocity() const {
    const auto root = myRigidbody ? myRigidbody->Root() : engine::Handle<engine::Transform>();
    const engine::Vector3 forward = root ? root->forward() : engine::Vector3();
    return forward * addedSpeed.z + engine::Vector3::up * addedSpeed.y;
}

void SingleStrikeSkill::DrawLine() {
    if (!m_rigidbody) return;
    const auto path =
        MyRigidbody::CalculateMovement(*m_rigidbody, stepCount, calculateCountPerStep, LaunchVelocity(), addedForce);
    if (line) {
        std::vector<engine::Vector3> points{transform().position()};
        for (const auto& step : path) points.push_back(step.first);
        line->SetPositions(std::move(points));
    }
    // The prediction above has already read the body's drag and mass, so a changed field shows in
    // the next drawing.
    m_rigidbody->SetDrag(drag);
    m_rigidbody->SetMass(mass);
}

void SingleStrikeSkill::Launch() {
    if (!m_rigidbody) return;
    isPlay = true;
    // A kinematic body is not driven by its velocity, so this mode has to end for the launch to
    // move the rider.
    m_rigidbody->SetIsKinematic(false);
    m_rigidbody->SetVelocity(LaunchVelocity());
}

void SingleStrikeSkill::Update() {
    if (!isPlay && tourist) DrawLine();
    if (IsTest) {
        // Cleared before launching, so one request gives one launch.
        IsTest = false;
        Launch();
    }
    if (isPlay && tourist) {
        auto& turned = tourist->transform();
        const auto spin = engine::Quaternion::AngleAxis(engine::Time::deltaTime() * revolveSpeed, engine::Vector3::forward);
        // Multiplying from the left turns about the world axis; from the right it would turn about
        // the rider's own. At 10 degrees per second a frame of 0.02 seconds adds 0.2 degrees.
        turned.SetRotation(spin * turned.rotation());
    }
}

}  // namespace Ridgefell
