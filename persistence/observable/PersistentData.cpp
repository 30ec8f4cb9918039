/*
 * Loads the component's parent state name from the scene field whose key matches the member's
 * spelling.
 */
#include "persistence/observable/PersistentData.h"

#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

void PersistentData::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("ParentStateName", ParentStateName);
}

}  // namespace Ridgefell
