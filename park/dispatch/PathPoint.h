#pragma once
// A marker on a waypoint that tells the mover what to do there (a waypoint may carry several).
// Main thread; lives with its scene object. Editor field: "type" (the number of the value).

#include "platform/engine/Component.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace Ridgefell {

class PathPoint : public engine::Component, public framework::EditorFields {
public:
    enum class Type { Flip, DecelerateForward, DecelerateBack, AccelerateForward, Queue };

    void ReadEditorFields(const framework::SceneFields& fields) override;

    Type type = Type::Flip;
};

}  // namespace Ridgefell
