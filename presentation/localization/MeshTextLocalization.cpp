/*
 * Looks up the 3D text in Awake and fills it in Start through the two-argument GetMultilineText,
 * which reads the English table whatever its second argument is, so language overrides change
 * nothing here.
 */
#include "presentation/localization/MeshTextLocalization.h"

#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "presentation/localization/LocalizationRead.h"

namespace Ridgefell {

void MeshTextLocalization::ReadEditorFields(const framework::SceneFields& fields) { fields.Read("key", key); }

void MeshTextLocalization::Awake() { _textMesh = sceneObject().GetComponentInChildren<engine::TextMesh>(true); }

void MeshTextLocalization::Start() {
    if (_textMesh) _textMesh->SetText(LocalizationRead::GetMultilineText(key, LocalizationRead::LANGUAGE_ENGLISH));
}

}  // namespace Ridgefell
