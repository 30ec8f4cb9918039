#pragma once
// The centre strike of the challenge race (CurvedStrikeSkill.h): the struck rider's copy flies
// towards the aim point beyond the camera, height included, and is destroyed when the flight
// ends; each flight logs the running flight timer once, at error level ("testTimer" and the
// seconds of all flights so far). Main thread; lives with its object.
//
// Editor fields: those of CurvedStrikeSkill.

#include "park/race/skills/CurvedStrikeSkill.h"

namespace Ridgefell {

class SingleStrikeCentreSkill : public CurvedStrikeSkill {
protected:
    float AimHeight(const engine::Vector3& aim, const engine::Vector3& struck) const override;
    void Landed() override;
};

}  // namespace Ridgefell
