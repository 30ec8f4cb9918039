#pragma once
// A staff member: remembers where it stood and how it faced when it was created, and on request
// walks back there with its NavMove, playing "Walk" once it moves and "Idle" on arrival, when it
// turns back to the remembered rotation. Main thread; lives with its scene object.

#include "park/navigation/NavMove.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace Ridgefell {

class Server : public engine::Component {
public:
    // The NavMove on the same object, found when the component is created.
    engine::Handle<NavMove> navMove;

    // Walks back to the remembered place (a walk under way is replaced).
    void Move();

    // The Server on `object`, or none: how scripts reach a staff member they found by name.
    static engine::Handle<Server> Of(const engine::Handle<engine::SceneObject>& object);

protected:
    void Awake() override;

private:
    engine::Vector3 startPosition_;
    engine::Quaternion startRotation_;
    engine::Handle<engine::Animator> animator_;
};

}  // namespace Ridgefell
