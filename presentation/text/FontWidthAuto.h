#pragma once
// Widens the rectangle of the UI text on its object to the text's preferred width, up to
// `maxWidth`; at `maxWidth` the text switches to best fit. It looks when it starts and then once
// per physics step, acting only when the text changed. Main thread; lives with its scene object.
//
// Editor fields: "maxWidth" (0).

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/Text.h"

class FontWidthAuto : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    int maxWidth = 0;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Fit();

    engine::Handle<engine::Text> textComponent;
    std::string previousText;
};
