#pragma once
// Gives a 3D text the English text of its key: when created it finds the first 3D text on its
// object or among its children (inactive ones included); when it starts it sets that text to
// the multi-line English text of `key` (editor field "key"). Without a 3D text it does nothing.
// Main thread only.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/TextMesh.h"

namespace Ridgefell {

class MeshTextLocalization : public engine::Component, public framework::EditorFields {
public:
    std::string key;

    void ReadEditorFields(const framework::SceneFields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Handle<engine::TextMesh> _textMesh;
};

}  // namespace Ridgefell
