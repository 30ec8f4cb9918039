#pragma once
// The broadside strike of the challenge race (CurvedStrikeSkill.h): the striking rider plays the
// collision animation (CollisionAnimation.h) while the struck rider's copy flies at the struck
// rider's height towards the camera's side; the copy stays under "ResetRoot" after the flight.
// Main thread; lives with its object.
//
// Editor fields: those of CurvedStrikeSkill and "_overrideController" ({"$asset": an
// "AnimatorController"}).

#include "park/race/skills/CollisionAnimation.h"
#include "park/race/skills/CurvedStrikeSkill.h"

namespace Ridgefell {

class SingleStrikeBroadsideSkill : public CurvedStrikeSkill {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // Stops the collision animation and destroys its root animator when there is one.
    void Clear();

protected:
    void Struck() override;
    float AimHeight(const engine::Vector3& aim, const engine::Vector3& struck) const override;

private:
    CollisionAnimation collision;
};

}  // namespace Ridgefell
