#pragma once
// Data the scripts keep on a scene object: the name of the parent state it belongs to, set in
// the scene file or by the scripts.

#include <string>

#include "platform/engine/Component.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace Ridgefell {

class PersistentData : public engine::Component, public framework::EditorFields {
public:
    std::string ParentStateName;

    void ReadEditorFields(const framework::SceneFields& fields) override;
};

}  // namespace Ridgefell
