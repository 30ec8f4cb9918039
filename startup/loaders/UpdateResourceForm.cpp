/*
 * Finds the form's slider and text in two steps, first the object references and then, on awaking,
 * their components, and passes each progress report to those it found.
 */
#include "startup/loaders/UpdateResourceForm.h"

#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

void UpdateResourceForm::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("m_ProgressSlider", progressObject_);
    fields.Read("m_DescriptionText", descriptionObject_);
}

void UpdateResourceForm::Awake() {
    if (progressObject_) m_ProgressSlider = progressObject_->GetComponent<engine::Slider>();
    if (descriptionObject_) m_DescriptionText = descriptionObject_->GetComponent<engine::Text>();
}

void UpdateResourceForm::SetProgress(float progress, const std::string& description) {
    // Until Awake has filled the handles, a report changes nothing unless they were set from
    // outside.
    if (m_ProgressSlider) m_ProgressSlider->SetValue(progress);
    if (m_DescriptionText) m_DescriptionText->SetText(description);
}

}  // namespace Ridgefell
