/*
 * Passes a scene's language number to LocalizationRead's static field on waking, so the editor
 * fields have to be read before Awake for the scene's value to count.
 */
#include "presentation/localization/LanguageSettingInEditor.h"

#include "platform/framework/scenefile/SceneFields.h"
#include "presentation/localization/LocalizationRead.h"

namespace Ridgefell {

void LanguageSettingInEditor::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("language", language);
}

void LanguageSettingInEditor::Awake() { LocalizationRead::languageInEditor = language; }

}  // namespace Ridgefell
