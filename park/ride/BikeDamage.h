#pragma once
// The physics switches of a bike or motorcycle model and the one part that a big fall breaks
// off it. Riding, the bike's body is kinematic; SetStart frees it at a fall; on its first
// collision after that, on the layer "BigFall", a part picked from DamagePart breaks off with
// its own body, and bike and part are pushed forward. A bike breaks at most once; a bike with
// an empty DamagePart keeps all its parts. The broken part is destroyed with the bike.
//
// Main thread; lives with the bike. Editor field: "DamagePart" (list of {"$object": path}).

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/Rigidbody.h"

namespace Ridgefell {

class BikeDamage : public engine::Component, public engine::ContactListener, public framework::EditorFields {
public:
    BikeDamage() = default;
    void ReadEditorFields(const framework::SceneFields& fields) override;

    std::vector<engine::Handle<engine::SceneObject>> DamagePart;

    bool isDamage() const { return isDamage_; }
    bool isStart() const { return isStart_; }
    engine::Handle<engine::SceneObject> part() const { return part_; }

    // Free physics from now on: the body leaves kinematic mode and the bike its parent.
    void SetStart();
    // Enables or disables every collider of the bike and its children (gathered once).
    void SetCollider(bool enable);
    // The bike's body and, once broken off, the part's body.
    void SetKinimatic(bool value);
    void Damage();

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool isDamage_ = false;
    engine::Handle<engine::SceneObject> part_;
    bool isStart_ = false;
    std::vector<engine::Handle<engine::Collider>> colliders_;
    bool collidersGathered_ = false;
    engine::Handle<engine::Rigidbody> self_;
};

}  // namespace Ridgefell
