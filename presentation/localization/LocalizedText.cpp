/*
 * Awake calls the virtual Init, so a StaticLocalizedText runs its own version, which builds on the
 * base one.
 */
#include "presentation/localization/LocalizedText.h"

#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/ui/Font.h"
#include "presentation/localization/LocalizationManager.h"
#include "presentation/localization/LocalizationRead.h"

namespace Ridgefell {

void LocalizedText::Init() {
    _text = sceneObject().GetComponent<engine::Text>();
    const auto manager = LocalizationManager::instance();
    if (!_text || !manager) return;
    if (const auto font = manager->GetLocalFont()) _text->SetFont(engine::Font::FromAsset(*font));
}

void StaticLocalizedText::ReadEditorFields(const framework::SceneFields& fields) { fields.Read("LocalKey", LocalKey); }

void StaticLocalizedText::Init() {
    // The base call must come first because it fills _text; the string is set even when no manager
    // or font was found.
    LocalizedText::Init();
    if (_text) _text->SetText(LocalizationRead::GetText(LocalKey));
}

}  // namespace Ridgefell
