#include "presentation/input/RayPriority.h"

#include "platform/framework/scenefile/SceneFields.h"

void RayPriority::ReadEditorFields(const framework::SceneFields& fields) { fields.Read("Priority", Priority); }
