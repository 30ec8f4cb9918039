#pragma once
// What the ride player asks of the fall controller that sits beside it on the ride object: the
// seam between a ride and its falls. The ride arms a fall for every fragment whose fall
// information the scripts gave, reads that information back for its money and result signals,
// hands over the scripts' rescues and, at a ride end without a fall, has the ragdoll made for
// the fragment removed. The fall itself starts from the fragment's "Fall" signal, which the
// ride object's signal receiver calls by method name on the controller; the controller ends
// its road by calling RideManager::RideNext (and RideManager::finish, Unspawn, ...).
//
// Main thread only; the controller is a component of the ride object and lives with it.

#include <memory>

#include "park/ride/FallInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/resource/LoadAssetCallbacks.h"

namespace Ridgefell {

class RideManager;

// Everything a fall of the current fragment needs, as the ride hands it over.
struct FallArming {
    engine::Handle<RideManager> ride;               // the ride that arms the fall
    engine::Handle<engine::SceneObject> tourist;    // the riding tourist's root: gets the ragdoll controller
    framework::Asset ragdollTemplate;               // instantiated as the ragdoll copy (may be null)
    engine::Handle<engine::Transform> peopleNode;   // parent of the copy, its local values kept
    engine::Handle<engine::Transform> bike;         // the bike or motorcycle (none on a wingsuit jump)
    std::shared_ptr<FallInfo> info;                 // never null
    bool isMotorcycle = false;
};

class FallControl : public engine::Component {
public:
    // Ride start: the count of fall signals starts again.
    virtual void Init() = 0;
    // A fragment with fall information starts: ragdoll controller and copy made, fall armed.
    virtual void Arm(const FallArming& arming) = 0;
    // A fragment without fall information starts: the current information becomes none.
    virtual void Disarm() = 0;
    // The current fragment's fall information, or null.
    virtual std::shared_ptr<FallInfo> CurrentInfo() const = 0;
    // The scripts' rescues after a big fall (on the bike they pass) and after a small one.
    virtual void RescuedBigFallToRide(engine::Handle<engine::Transform> bike) = 0;
    virtual void RescuedSamllFallToRide() = 0;
    // Ride end with no fall: destroys the ragdoll copy and controller when there are any.
    virtual void DestroyRagdoll() = 0;

protected:
    FallControl() = default;
};

}  // namespace Ridgefell
