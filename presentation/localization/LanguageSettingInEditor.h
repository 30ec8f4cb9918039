#pragma once
// Sets the language override by system language (LocalizationRead::languageInEditor) when
// created, from its editor field "language" (default Chinese, 6). It matters only while no
// override by code is set and before the texts are first read. Main thread only.

#include "platform/engine/Component.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace Ridgefell {

class LanguageSettingInEditor : public engine::Component, public framework::EditorFields {
public:
    int language = 6;

    void ReadEditorFields(const framework::SceneFields& fields) override;

protected:
    void Awake() override;
};

}  // namespace Ridgefell
