#pragma once
// A component whose fields are set in the editor: the scene file hands it its saved fields
// right after creating it, before it awakes.

namespace framework {

class SceneFields;

class EditorFields {
public:
    virtual void ReadEditorFields(const SceneFields& fields) = 0;

protected:
    ~EditorFields() = default;
};

}  // namespace framework
