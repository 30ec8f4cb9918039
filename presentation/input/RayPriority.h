#pragma once
// Lets a tap target outrank other targets on the same ray: the world tap dispatcher
// (RayManager.h) prefers the higher `Priority` (0 without this component). Main thread; lives
// with its scene object.
//
// Editor fields: "Priority" (0).

#include "platform/engine/Component.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace Ridgefell {

class RayPriority : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    int Priority = 0;
};

}  // namespace Ridgefell
