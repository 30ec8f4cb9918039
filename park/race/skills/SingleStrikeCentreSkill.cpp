/*
 * Fills in two steps of the curved strike: the flight takes its height from the aim point, and
 * landing logs the timer before the flown object is destroyed.
 */
#include "park/race/skills/SingleStrikeCentreSkill.h"

#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberText.h"

namespace Ridgefell {

float SingleStrikeCentreSkill::AimHeight(const engine::Vector3& aim, const engine::Vector3&) const { return aim.y; }

void SingleStrikeCentreSkill::Landed() {
    engine::Log::Error("testTimer          " + engine::NumberText::FormatRoundTrip(testTimer));
    engine::Destroy(singleStrikeRootObj);
}

}  // namespace Ridgefell
