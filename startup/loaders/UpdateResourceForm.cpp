#include "startup/loaders/UpdateResourceForm.h"

#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

void UpdateResourceForm::ReadEditorFields(const framework::SceneFields& fields) {
    engine::Handle<engine::SceneObject> slider;
    fields.Read("m_ProgressSlider", slider);
    if (slider) m_ProgressSlider = slider->GetComponent<engine::Slider>();
    engine::Handle<engine::SceneObject> text;
    fields.Read("m_DescriptionText", text);
    if (text) m_DescriptionText = text->GetComponent<engine::Text>();
}

void UpdateResourceForm::SetProgress(float progress, const std::string& description) {
    if (m_ProgressSlider) m_ProgressSlider->SetValue(progress);
    if (m_DescriptionText) m_DescriptionText->SetText(description);
}

}  // namespace Ridgefell
