#pragma once
// Runs a ride fragment's fall from its "Fall" signal to the next fragment: stops the ride's
// timeline without advancing the chain, throws the tourist into its ragdoll copy and the bike
// into free physics, reports big falls (3 s) and small bike falls (1 s) to the scripts through
// the ride's finish, recovers small motorcycle falls by itself (3 s), and after the rescue walks
// the tourist back to the bike and to the track, picks the bike up and lets the ride go on.
//
// Entry points by method name: "Fall" (timeline signal), "StandUp" (animation event) and the
// timed calls "BigFall", "RideSamllFall", "MotorcycleSmallFall", "MoveToBike". Main thread; a
// component of the ride object, beside RideManager. Missing parts (no navigation point near a
// target, no bike damage, no callbacks) are skipped as the road describes.
//
// Arming a fragment destroys the previous fragment's ragdoll copy and controller unless they are
// falling: one copy at a time hangs on the tourist. The walk to the bike starts once per fall,
// whichever of the rescue and the stand-up comes first.

#include <memory>

#include "park/navigation/NavMove.h"
#include "park/ride/BikeDamage.h"
#include "park/ride/FallControl.h"
#include "park/ride/FallInfo.h"
#include "park/ride/PooledSceneObject.h"
#include "park/ride/RagdollController.h"
#include "platform/animation/Animator.h"

namespace Ridgefell {

class RideManager;

class FallController : public FallControl {
public:
    FallController();

    engine::Handle<RagdollController> Tourist;
    engine::Handle<engine::Transform> Bike;
    std::shared_ptr<FallInfo> Info;
    engine::Handle<RideManager> Ride;

    void Init() override;
    void Arm(const FallArming& arming) override;
    void Disarm() override;
    std::shared_ptr<FallInfo> CurrentInfo() const override { return Info; }
    void RescuedBigFallToRide(engine::Handle<engine::Transform> bike) override;
    void RescuedSamllFallToRide() override;
    void DestroyRagdoll() override;

    void Fall();
    void BigFall();
    void RideSamllFall();
    void MotorcycleSmallFall();
    void StandUp();
    void MoveToBike();
    void OnMoveToTrackEnd();

    int currentFallIndex() const { return currFallIndex; }
    // Where the walk to the bike heads, from the grips' and the bike's and the tourist's positions:
    // the grip centre or the bike's origin, whichever is nearer, each pushed 0.8 m apart along
    // their horizontal line when the tourist sees them more than 60° apart.
    static engine::Vector3 WalkTarget(const engine::Vector3& front, const engine::Vector3& back,
                                      const engine::Vector3& bike, const engine::Vector3& tourist);

private:
    void RecoverToTrack();
    void OnMoveEnd();
    engine::Routine PickupBike();
    void SetOpenIk(bool open);
    void ReturnFallEffect();
    void Report();

    engine::Handle<engine::Transform> touristTransform;
    engine::Handle<engine::Transform> bikeParent;
    int currFallIndex = -1;
    engine::Handle<NavMove> navMove;
    engine::Handle<engine::Animator> anim;
    engine::Handle<BikeDamage> bikeDamage;
    std::shared_ptr<PooledSceneObject> fallEffect;
    bool movingToBike = false;
};

}  // namespace Ridgefell
