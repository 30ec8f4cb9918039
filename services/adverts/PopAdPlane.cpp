/*
 * Forwards an animation's track id to a callback, if one is set.
 */
#include "services/adverts/PopAdPlane.h"

namespace Ridgefell {

void PopAdPlane::HealAction(int trackID) {
    if (HealingAction) HealingAction(trackID);
}

}  // namespace Ridgefell
