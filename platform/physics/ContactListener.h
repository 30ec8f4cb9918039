#pragma once
// What a component implements to hear of contacts. After each physics step the world calls the
// listeners on a collider's own object and, when different, on its body's object:
// OnCollisionEnter when two solid colliders start touching, OnTriggerEnter when a trigger and a
// solid collider start overlapping and OnTriggerStay on each later step while they overlap
// (the trigger's side and the other side both hear it). Main thread; the events of a step are
// gathered first, so a listener may destroy or move objects; events of destroyed colliders
// are dropped.

#include "platform/engine/Handle.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class Collider;

struct Collision {
    Handle<Collider> collider;  // the other collider
    Vector3 point;              // a contact point, in world space
};

class ContactListener {
public:
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }

protected:
    ~ContactListener() = default;
};

}  // namespace engine
