/*
 * Stores the actor's first pose and hands NavMove two callbacks that switch the animation and
 * finally restore the rotation.
 */
#include "park/navigation/Server.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Ridgefell {

namespace {
constexpr float kArrivalThreshold = 0.1f;
}

void Server::Awake() {
    startPosition_ = transform().position();
    startRotation_ = transform().rotation();
    navMove = sceneObject().GetComponent<NavMove>();
    animator_ = sceneObject().GetComponent<engine::Animator>();
}

void Server::Move() {
    if (!navMove) {
        engine::Log::Error("Server " + name() + " has no NavMove");
        return;
    }
    navMove->Resume();
    // NavMove keeps the callbacks for later frames, so they hold a handle and test it instead of
    // relying on this component still being there.
    const engine::Handle<Server> self = engine::Handle<Server>::From(this);
    navMove->SetDestination(
        startPosition_,
        [self] {
            if (self && self->animator_) self->animator_->Play("Walk");
        },
        [self] {
            if (!self) return;
            if (self->animator_) self->animator_->Play("Idle");
            // Also runs after a refused path or a stuck walk, because NavMove ends those moves as
            // if the actor had arrived.
            self->transform().SetRotation(self->startRotation_);
        },
        kArrivalThreshold);
}

engine::Handle<Server> Server::Of(const engine::Handle<engine::SceneObject>& object) {
    return object ? object->GetComponent<Server>() : engine::Handle<Server>();
}

}  // namespace Ridgefell
