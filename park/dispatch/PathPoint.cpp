/*
 * Loads the kind of a waypoint marker from the scene file, where it is a number.
 */
#include "park/dispatch/PathPoint.h"

#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

void PathPoint::ReadEditorFields(const framework::SceneFields& fields) {
    int value = static_cast<int>(type);
    fields.Read("type", value);
    type = static_cast<Type>(value);
}

}  // namespace Ridgefell
