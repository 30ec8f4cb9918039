/*
 * Turns a press into a list of path corners and walks them by hand, one step per frame. Move fills
 * the corners and raises the walking flag. Update handles the press first, so a new path is
 * followed in the same frame, and then steps towards the current corner, moves on to the following
 * one or ends the walk.
 */
#include "presentation/input/ClickToSteer.h"

#include "platform/camera/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/PhysicsWorld.h"

namespace Ridgefell {
namespace {

constexpr float WalkSpeed = 4.0f;
constexpr float TurnRadiansPerSecond = 50.0f;
constexpr float BlendPerSecond = 2.0f;
constexpr float ArrivalMargin = 0.1f;

}  // namespace

void ClickToSteer::Start() {
    agent = sceneObject().GetComponent<engine::NavMeshAgent>();
    animator = sceneObject().GetComponent<engine::Animator>();
    if (agent) agent->SetIsStopped(true);
}

void ClickToSteer::Move(const engine::Vector3& pos) {
    std::vector<engine::Vector3> path;
    // The path goes into a local first, so a failed plan leaves a walk in progress untouched.
    if (!agent || !agent->CalculatePath(pos, path)) return;
    corners = std::move(path);
    // Corner 0 is where the path starts. A path with fewer than two corners ends the walk at the
    // next check in Update.
    next = 1;
    walking = true;
}

void ClickToSteer::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        if (const auto camera = engine::Camera::main()) {
            const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
            engine::RaycastHit hit;
            if (engine::PhysicsWorld::Raycast(ray.origin, ray.direction, hit, engine::Mathf::Infinity))
                Move(hit.point);
        }
    }
    if (!walking) return;
    if (next < corners.size()) {
        const float reach = (agent ? agent->radius() : 0.0f) + ArrivalMargin;
        if (engine::Vector3::Distance(transform().position(), corners[next]) > reach) {
            StepTowards(corners[next]);
            Play("PushBikeWalk");
            return;
        }
        ++next;
        if (next < corners.size()) return;
    }
    walking = false;
    if (agent) agent->SetIsStopped(true);
    Play("PushBikeIdle");
}

void ClickToSteer::StepTowards(const engine::Vector3& corner) {
    engine::Transform& self = transform();
    const float deltaTime = engine::Time::deltaTime();
    const engine::Vector3 direction = corner - self.position();
    // A zero direction has no facing to look along, so the rotation is kept.
    if (direction.sqrMagnitude() > 0.0f) {
        const engine::Quaternion facing = engine::Quaternion::RotateTowards(
            self.rotation(), engine::Quaternion::LookRotation(direction),
            TurnRadiansPerSecond * deltaTime * engine::Mathf::Rad2Deg);
        // The capped turn is only a target, and the rotation blends part of the way to it. At 1/60
        // s the cap is about 48 degrees and the blend 1/30, so a frame turns by at most about 1.6
        // degrees.
        self.SetRotation(engine::Quaternion::Slerp(self.rotation(), facing, BlendPerSecond * deltaTime));
    }
    // The step follows the current facing, not the line to the corner, so the character walks a
    // curve while it is still turning.
    const engine::Vector3 step = self.position() + self.forward() * (WalkSpeed * deltaTime);
    if (!agent || !agent->Warp(step)) self.SetPosition(step);
}

void ClickToSteer::Play(const char* state) {
    if (animator && animator->currentStateName() != state) animator->Play(state);
}

}  // namespace Ridgefell
