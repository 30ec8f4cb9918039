/*
 * Fall starts a chain of timed calls and callbacks that carries the tourist from the crash to the
 * next fragment. Arm must have supplied the controller, the bike and the fall information first;
 * Fall then fills the handles that the later steps share. A big fall waits for
 * RescuedBigFallToRide, a small bike fall for RescuedSamllFallToRide or StandUp, and a small
 * motorcycle fall goes on by its own timer. The branches meet again in OnMoveToTrackEnd, which
 * seats the bike and calls RideNext.
 */
#include "park/ride/FallController.h"

#include <cmath>
#include <utility>

#include "foundations/extensions/EngineObjectExtension.h"
#include "foundations/extensions/TransformExtension.h"
#include "park/ride/RideManager.h"
#include "park/ride/TouristAniamtor.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ik/FullBodyIK.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavWorld.h"
#include "platform/timeline/TimelinePlayer.h"

namespace Ridgefell {

namespace {

using engine::Handle;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

constexpr float kBigFallReportDelay = 3.0f;
constexpr float kSmallFallReportDelay = 1.0f;
constexpr float kMotorcycleRecoveryDelay = 3.0f;
constexpr float kRescueBlendTime = 0.6f;
constexpr float kStandUpFade = 0.2f;
constexpr float kStandUpToWalk = 1.5f;
constexpr float kTrackSearchRadius = 4.0f;
constexpr float kBikeSearchRadius = 2.0f;
constexpr float kWalkToBikeSpeed = 8.0f;
constexpr float kDetourDistance = 0.8f;
constexpr float kDetourAngle = 60.0f;
constexpr float kTurnRate = 360.0f;  // degrees per second
constexpr float kReachRate = 3.0f;   // the reach and the righting take 1/3 s

// The horizontal part of `v`, normalised; zero when it is (almost) vertical.
Vector3 Horizontal(Vector3 v) {
    v.y = 0.0f;
    return v.magnitude() > 1e-5f ? v.normalized() : Vector3::zero;
}

Handle<Transform> HandleOf(Transform* transform) { return Handle<Transform>::From(transform); }

void PlaceUnder(Transform& child, Transform* parent) {
    child.SetParent(parent, false);
    child.SetLocalPosition(Vector3::zero);
    child.SetLocalRotation(Quaternion::identity);
}

}  // namespace

FallController::FallController() {
    // Timed calls and signals reach these methods by string, so the names must match those passed
    // to Invoke letter for letter, odd spellings included.
    RegisterMethod("Fall", [this] { Fall(); });
    RegisterMethod("BigFall", [this] { BigFall(); });
    RegisterMethod("RideSamllFall", [this] { RideSamllFall(); });
    RegisterMethod("MotorcycleSmallFall", [this] { MotorcycleSmallFall(); });
    RegisterMethod("MoveToBike", [this] { MoveToBike(); });
    RegisterMethod("StandUp", [this] { StandUp(); });
}

void FallController::Init() { currFallIndex = -1; }

void FallController::Arm(const FallArming& arming) {
    // The previous fragment's copy is not needed once it no longer falls.
    if (RagdollController* previous = Tourist.get(); previous && !previous->IsRagdoll()) DestroyRagdoll();
    RagdollController* controller = nullptr;
    if (arming.tourist) {
        Tourist = arming.tourist->AddComponent<RagdollController>();
        controller = Tourist.get();
    }
    if (controller && arming.ragdollTemplate) {
        auto copy = framework::SceneFile::Instantiate(*arming.ragdollTemplate);
        if (copy && arming.peopleNode) copy->transform().SetParent(arming.peopleNode.get(), false);
        controller->RagdollTarget = copy;
    }
    if (controller) controller->IsMotorcycle = arming.isMotorcycle;
    Ride = arming.ride;
    Bike = arming.bike;
    Info = arming.info;
}

// Dropping the information is enough to make Fall return early and CurrentInfo report no fall; the
// other handles stay.
void FallController::Disarm() { Info = nullptr; }

void FallController::DestroyRagdoll() {
    RagdollController* controller = Tourist.get();
    if (!controller) return;
    if (controller->RagdollTarget) engine::Destroy(*controller->RagdollTarget);
    engine::Destroy(*controller);
    Tourist = {};
}

void FallController::Fall() {
    RagdollController* controller = Tourist.get();
    // A signal that arrives while the tourist is already falling is ignored, so one fall neither
    // counts twice nor schedules its follow-up twice.
    if (!controller || controller->IsRagdoll()) return;
    ++currFallIndex;
    if (!Info || Info->Type == 0) return;
    movingToBike = false;
    touristTransform = HandleOf(&controller->transform());
    // Remembered before the bike is moved: OnMoveToTrackEnd hangs the bike, or the one a rescue
    // brought, under this node.
    bikeParent = Bike ? HandleOf(Bike->parent()) : Handle<Transform>();

    RideManager* ride = Ride.get();
    if (ride) {
        // RideManager takes a stopped player as the end of a fragment and calls RideNext. The flag
        // is down just for the length of Stop, so this stop does not advance the ride and later
        // ones do.
        ride->IsCheckPlayStopped = false;
        if (auto player = ride->sceneObject().GetComponent<engine::TimelinePlayer>()) player->Stop();
        ride->IsCheckPlayStopped = true;
    }
    touristTransform->SetParent(nullptr);

    bikeDamage = Bike ? Bike->sceneObject().GetComponent<BikeDamage>() : Handle<BikeDamage>();
    if (bikeDamage) {
        bikeDamage->SetKinimatic(false);
        bikeDamage->SetCollider(true);
        bikeDamage->SetStart();
    }
    // A Type of 3 counts as big just like 2. The layer goes on both the ragdoll copy and the bike,
    // and OnMoveEnd returns the bike to Default.
    const bool big = Info->Type >= 2;
    const char* layer = big ? "BigFall" : "SmallFall";
    if (controller->RagdollTarget) EngineObjectExtension::SetLayerAll(*controller->RagdollTarget, layer);
    if (Bike) EngineObjectExtension::SetLayerAll(Bike->sceneObject(), layer);

    controller->EnableRagdoll(Info->Velocity);

    // One follow-up is scheduled per fall. Big is tested first, so a motorcycle with Type 2 takes
    // the BigFall path and waits for a rescue.
    if (big) Invoke("BigFall", kBigFallReportDelay);
    else if (controller->IsMotorcycle) Invoke("MotorcycleSmallFall", kMotorcycleRecoveryDelay);
    else Invoke("RideSamllFall", kSmallFallReportDelay);

    navMove = controller->sceneObject().GetComponent<NavMove>();
    anim = controller->sceneObject().GetComponent<engine::Animator>();
    if (ride) {
        fallEffect = ride->SpawnEffect(big ? "1/Other/Effect/fallsmokebig" : "1/Other/Effect/fallsmokesmall");
        if (fallEffect) fallEffect->SetParentZeroPos(HandleOf(touristTransform->Find("Root/Effect")));
    }
}

void FallController::SetOpenIk(bool open) {
    if (!touristTransform) return;
    if (auto grips = touristTransform->sceneObject().GetComponent<TouristAniamtor>()) grips->SetOpenIk(open);
}

void FallController::ReturnFallEffect() {
    if (RideManager* ride = Ride.get()) ride->Unspawn(fallEffect);
    fallEffect = nullptr;
}

void FallController::Report() {
    RideManager* ride = Ride.get();
    if (ride && ride->finish && Info) ride->finish(Info->Type);
}

void FallController::BigFall() {
    SetOpenIk(false);
    if (bikeDamage) {
        bikeDamage->SetKinimatic(true);
        bikeDamage->SetCollider(false);
    }
    ReturnFallEffect();
    Report();
}

// Unlike BigFall this leaves the bike to its physics; OnMoveEnd freezes it once the tourist has
// come to it.
void FallController::RideSamllFall() {
    SetOpenIk(false);
    ReturnFallEffect();
    Report();
}

void FallController::MotorcycleSmallFall() {
    SetOpenIk(false);
    // This fall is not reported through finish. The walk starts from the blend's end action after
    // 0.6 s, and true has the copy and controller destroyed after it.
    if (RagdollController* controller = Tourist.get()) controller->DisableRagdoll(kRescueBlendTime, [this] { MoveToBike(); }, true);
    ReturnFallEffect();
}

void FallController::RescuedBigFallToRide(Handle<Transform> bike) {
    Bike = std::move(bike);
    // The rescue may bring another bike, so the damage component is fetched again. bikeParent
    // still holds the node found in Fall, so the new bike takes the old one's place at the end.
    bikeDamage = Bike ? Bike->sceneObject().GetComponent<BikeDamage>() : Handle<BikeDamage>();
    if (RagdollController* controller = Tourist.get())
        controller->DisableRagdoll(kRescueBlendTime, [this] { RecoverToTrack(); }, true);
}

void FallController::RecoverToTrack() {
    if (!Info || !touristTransform) return;
    // Without a walkable point within 4 units of RecoveryPos, or without a NavMove, the tourist is
    // put there directly and the ending runs in the same call.
    const engine::NavMeshHit hit = engine::NavWorld::SamplePosition(Info->RecoveryPos, kTrackSearchRadius, engine::kAllAreas);
    if (hit.hit && navMove) {
        navMove->SetDestination(hit.position, nullptr, [this] { OnMoveToTrackEnd(); }, 0.1f);
        SetOpenIk(true);
        if (anim) anim->Play("PushBikeWalk");
        return;
    }
    touristTransform->SetPosition(Info->RecoveryPos);
    OnMoveToTrackEnd();
}

void FallController::RescuedSamllFallToRide() { MoveToBike(); }

void FallController::StandUp() {
    // The clip must fit the side the tourist lies on. The walk is scheduled 1.5 s later even when
    // there is no animator.
    if (anim && Tourist) anim->CrossFadeInFixedTime(Tourist->IsFaceUp() ? "StandingUp_2" : "StandingUp", kStandUpFade);
    Invoke("MoveToBike", kStandUpToWalk);
}

// Example: the tourist at (0,0,0), the grips at (-1,0,2) and (-1,0,0), the bike at (2,0,1). The
// grip centre is (-1,0,1) and the angle about 108°, so the points move apart to (-1.8,0,1) and
// (2.8,0,1). The squared distances are 4.24 and 8.84, and the grip point is returned. On a tie the
// bike's point wins.
Vector3 FallController::WalkTarget(const Vector3& front, const Vector3& back, const Vector3& bike, const Vector3& tourist) {
    Vector3 grip = back + (front - back) * 0.5f;
    Vector3 bikeAt = bike;
    const Vector3 toGrip = grip - tourist;
    const Vector3 toBike = bikeAt - tourist;
    const float lengths = toGrip.magnitude() * toBike.magnitude();
    // When the tourist stands on one of the points there is no angle to measure, and the division
    // would be by zero.
    if (lengths >= 1e-15f) {
        // Rounding can push the quotient just past 1, where acos gives NaN.
        const float cosine = engine::Mathf::Clamp(Vector3::Dot(toGrip, toBike) / lengths, -1.0f, 1.0f);
        if (std::acos(cosine) * engine::Mathf::Rad2Deg > kDetourAngle) {
            grip += Horizontal(grip - bikeAt) * kDetourDistance;
            bikeAt += Horizontal(bikeAt - grip) * kDetourDistance;
        }
    }
    return (grip - tourist).sqrMagnitude() < (bikeAt - tourist).sqrMagnitude() ? grip : bikeAt;
}

void FallController::MoveToBike() {
    // The flag is set after these tests, so a call that finds no bike or tourist does not use up
    // the fall's one walk.
    if (movingToBike || !Bike || !touristTransform) return;
    movingToBike = true;
    const Transform* front = Bike->Find("Front");
    const Transform* back = Bike->Find("Back");
    const Vector3 bikeAt = Bike->position();
    const Vector3 target = WalkTarget(front ? front->position() : bikeAt, back ? back->position() : bikeAt, bikeAt,
                                      touristTransform->position());
    if (navMove) navMove->ChangeSpeed(kWalkToBikeSpeed);
    const engine::NavMeshHit hit = engine::NavWorld::SamplePosition(target, kBikeSearchRadius, engine::kAllAreas);
    if (hit.hit && navMove) {
        navMove->DirectMove(hit.position, nullptr, [this] { OnMoveEnd(); });
        if (anim) anim->Play("NormalWalk");
        return;
    }
    OnMoveEnd();
}

void FallController::OnMoveEnd() {
    // From here PickupBike sets the bike's rotation and parent, so physics must no longer move it.
    if (bikeDamage) {
        bikeDamage->SetKinimatic(true);
        bikeDamage->SetCollider(false);
    }
    if (Bike) TransformExtension::SetLayerAllChildren(*Bike, "Default", false);
    if (anim) anim->Play("NormalIdle");
    StartRoutine(PickupBike());
}

// Spread over many frames: turn, reach, right the bike, hang it on the tourist, then walk. Objects
// can disappear during a wait, so handles are tested again between phases.
engine::Routine FallController::PickupBike() {
    if (!touristTransform || !Bike) co_return;
    Transform& tourist = *touristTransform;
    // Turn to the bike at 360° per second; a zero angle ends the turn on the next frame.
    {
        const Quaternion start = tourist.rotation();
        const Vector3 toBike = Horizontal(Bike->position() - tourist.position());
        const Quaternion target = Quaternion::LookRotation(toBike);
        const float angle = Vector3::Angle(tourist.forward(), toBike);
        tourist.SetRotation(Quaternion::Lerp(start, target, 0.0f));
        co_await engine::NextFrame{};
        if (angle > 0.0f) {
            // Turning 90° gives a rate of 4 and takes 0.25 s; 180° gives a rate of 2 and takes 0.5
            // s.
            const float rate = kTurnRate / angle;
            for (float i = engine::Time::deltaTime() * rate; i < 1.0f; i += engine::Time::deltaTime() * rate) {
                tourist.SetRotation(Quaternion::Lerp(start, target, i));
                co_await engine::NextFrame{};
            }
        }
    }
    // Reach for the grips: the left hand to "Front" unless the front grip lies on the right.
    auto ik = tourist.sceneObject().GetComponent<engine::FullBodyIK>();
    if (ik && Bike) {
        ik->SetEnabled(true);
        ik->solverWeight = 1.0f;
        Handle<Transform> left = HandleOf(Bike->Find("Front"));
        Handle<Transform> right = HandleOf(Bike->Find("Back"));
        const Vector3 forward = tourist.forward();
        if (left) {
            const Vector3 toFront = left->position() - tourist.position();
            // Facing (0,0,1) with the front grip at (1,0,0) from the tourist gives 1, which is
            // above 0, so the grip is on the right and the hands swap.
            if (toFront.x * forward.z - toFront.z * forward.x > 0.0f) std::swap(left, right);
        }
        ik->leftHandEffector.target = left;
        ik->rightHandEffector.target = right;
        float s = 0.0f;
        do {
            // The weight climbs from 0 towards 0.5, for instance 0.25 at s = 0.5, so the hands are
            // pulled only part of the way.
            const float weight = 0.5f * engine::Mathf::Clamp01(s);
            ik->leftHandEffector.positionWeight = weight;
            ik->rightHandEffector.positionWeight = weight;
            co_await engine::NextFrame{};
            s += engine::Time::deltaTime() * kReachRate;
        } while (s < 1.0f && ik);
        if (ik) ik->SetEnabled(false);
    }
    // Right the bike about the vertical axis, keeping its heading.
    if (Bike) {
        Transform& bike = *Bike;
        const Quaternion start = bike.rotation();
        const Quaternion target = Quaternion::Euler(0.0f, engine::Mathf::Repeat(bike.eulerAngles().y, 360.0f), 0.0f);
        bike.SetRotation(Quaternion::Lerp(start, target, 0.0f));
        co_await engine::NextFrame{};
        for (float i = engine::Time::deltaTime() * kReachRate; i < 1.0f && Bike; i += engine::Time::deltaTime() * kReachRate) {
            bike.SetRotation(Quaternion::Lerp(start, target, i));
            co_await engine::NextFrame{};
        }
    }
    // RagdollController uses the same component on the tourist, so the reach must leave no targets
    // or weights behind in it.
    if (ik) {
        ik->leftHandEffector.target = {};
        ik->rightHandEffector.target = {};
        ik->leftHandEffector.positionWeight = 0.0f;
        ik->rightHandEffector.positionWeight = 0.0f;
        ik->solverWeight = 0.0f;
    }
    if (!Bike || !touristTransform || !Info) co_return;
    PlaceUnder(*Bike, touristTransform->Find("Root/MountainBikeModel"));
    if (!navMove) {
        OnMoveToTrackEnd();
        co_return;
    }
    navMove->DirectMove(
        Info->RecoveryPos,
        [this] {
            SetOpenIk(true);
            if (anim) anim->Play("PushBikeWalk");
        },
        [this] { OnMoveToTrackEnd(); });
}

// The recovery paths end here. The bike must be seated before RideNext, because arming the next
// fragment replaces Bike and Info.
void FallController::OnMoveToTrackEnd() {
    if (navMove) navMove->RemoveTemporarySpeedMul();
    if (Bike) PlaceUnder(*Bike, bikeParent.get());
    if (RideManager* ride = Ride.get()) {
        ride->ResetBike();
        ride->RideNext();
    }
}

}  // namespace Ridgefell
