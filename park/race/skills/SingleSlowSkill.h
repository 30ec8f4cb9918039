#pragma once
// The single slowing skill of the challenge race: plays the collision animation on a hit rider's
// body (CollisionAnimation.h). It changes no attribute itself. One animation at a time; a new
// RegisterObject stops the previous one. Main thread; lives with its object until Claer.
//
// Editor fields: "_overrideController" ({"$asset": an "AnimatorController"}).

#include "park/race/skills/CollisionAnimation.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace Ridgefell {

class SingleSlowSkill : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // Plays the collision animation on the rider's "Root".
    void RegisterObject(engine::Handle<engine::SceneObject> tourist);
    // Stops the animation, destroys the root animator when there is one and then this component.
    void Claer();

private:
    CollisionAnimation collision;
    engine::Handle<engine::Transform> currentTran;
};

}  // namespace Ridgefell
