/*
 * Loads from the scene the rank by which RayManager chooses among hit targets.
 */
#include "presentation/input/RayPriority.h"

#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

void RayPriority::ReadEditorFields(const framework::SceneFields& fields) { fields.Read("Priority", Priority); }

}  // namespace Ridgefell
