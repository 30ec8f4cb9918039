#pragma once
// The form that shows the progress of a resource update: a slider for the share done and a
// text for what is being done. Its steps as a form are the framework's own. Main thread; lives
// with the form's object.
//
// Editor fields: "m_ProgressSlider" and "m_DescriptionText", object references to the objects
// of its slider and its text (taken when it awakes); either may be missing, and is then left
// alone.

#include <string>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/framework/ui/UIFormLogic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Ridgefell {

class UpdateResourceForm : public framework::UIFormLogic, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // The slider's value (clamped to its range by the slider) and the text.
    void SetProgress(float progress, const std::string& description);

    engine::Handle<engine::Slider> m_ProgressSlider;
    engine::Handle<engine::Text> m_DescriptionText;

protected:
    void Awake() override;

private:
    // The referenced objects: their components may be made after this one's fields are read.
    engine::Handle<engine::SceneObject> progressObject_;
    engine::Handle<engine::SceneObject> descriptionObject_;
};

}  // namespace Ridgefell
