/*
 * Fits a text's rectangle to its preferred width: a new string seen in the physics step leads to
 * one pass that caps the width, chooses best fit and resizes.
 */
#include "presentation/text/FontWidthAuto.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/SceneFields.h"

void FontWidthAuto::ReadEditorFields(const framework::SceneFields& fields) { fields.Read("maxWidth", maxWidth); }

void FontWidthAuto::Start() {
    textComponent = sceneObject().GetComponent<engine::Text>();
    if (!textComponent) return;
    previousText = textComponent->text();
    Fit();
}

void FontWidthAuto::FixedUpdate() {
    if (!textComponent || textComponent->text() == previousText) return;
    previousText = textComponent->text();
    Fit();
}

void FontWidthAuto::Fit() {
    const auto element = textComponent->rectTransform();
    if (!element) return;
    const float limit = static_cast<float>(maxWidth);
    const float width = std::min(textComponent->preferredWidth(), limit);
    // With `maxWidth` 200, a preferred width of 250 gives 200 and best fit on; 120 stays 120 with
    // it off.
    textComponent->SetResizeTextForBestFit(width >= limit);
    auto size = element->sizeDelta();
    // Adding the difference also works with stretched anchors, where the size delta is not the
    // width itself.
    size.x += width - element->rect().width;
    element->SetSizeDelta(size);
}
