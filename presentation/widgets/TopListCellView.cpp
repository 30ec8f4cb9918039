/*
 * Resolves a list cell's parts in two steps: reading the fields stores scene objects, and waking
 * takes the image and text components from them. A reference that is not set leaves its handle
 * untouched.
 */
#include "presentation/widgets/TopListCellView.h"

#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

void TopListCellView::ReadEditorFields(const framework::SceneFields& fields) {
    // The order must match the pointer array in Awake, since the two are paired by index alone.
    const char* images[] = {"Bg", "MedalBg", "Medal", "Icon"};
    for (int i = 0; i < 4; ++i) fields.Read(images[i], imageObjects_[i]);
    const char* texts[] = {"TopText", "NameText", "PointText"};
    for (int i = 0; i < 3; ++i) fields.Read(texts[i], textObjects_[i]);
    fields.Read("TRItem", TRItem);
    engine::Handle<engine::SceneObject> reward;
    fields.Read("Reward", reward);
    // Taken here, not in Awake, because a transform needs no component lookup.
    if (reward) Reward = engine::Handle<engine::Transform>::From(&reward->transform());
}

void TopListCellView::Awake() {
    engine::Handle<engine::Image>* images[] = {&Bg, &MedalBg, &Medal, &Icon};
    for (int i = 0; i < 4; ++i)
        if (imageObjects_[i]) *images[i] = imageObjects_[i]->GetComponent<engine::Image>();
    engine::Handle<engine::Text>* texts[] = {&TopText, &NameText, &PointText};
    for (int i = 0; i < 3; ++i)
        if (textObjects_[i]) *texts[i] = textObjects_[i]->GetComponent<engine::Text>();
}

}  // namespace Ridgefell
