#pragma once
// Gives the UI text of its object the font of the current language (LocalizationManager) when
// created; without a language font, or without a LocalizationManager in the scene, the text
// keeps its own font. StaticLocalizedText also sets the text to the localised text of its
// LocalKey (editor field "LocalKey"). Main thread only.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/Text.h"

namespace Ridgefell {

class LocalizedText : public engine::Component {
public:
    virtual void Init();

protected:
    void Awake() override { Init(); }

    engine::Handle<engine::Text> _text;
};

class StaticLocalizedText : public LocalizedText, public framework::EditorFields {
public:
    std::string LocalKey;

    void ReadEditorFields(const framework::SceneFields& fields) override;
    void Init() override;
};

}  // namespace Ridgefell
