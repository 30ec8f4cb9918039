/*
 * Builds and clears the overlay's objects for a guide step. Show makes a highlight per usable
 * target from the template, places it and hands it the rectangle to follow; from then on the
 * highlight tracks that rectangle itself. The handles kept here serve HitTestHighlights, while
 * Clear removes the objects. The mask and the hint parent are looked up on first use and then
 * cached.
 */
#include "presentation/guide/GuideCanvas.h"

#include "foundations/ui/UiRectExtension.h"
#include "platform/engine/Find.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "presentation/guide/GuideHintUiTarget.h"

namespace Vostra {
namespace {

// Runs from the last child down, so the remaining indices stay valid even if a destroyed child
// leaves the list at once.
void DestroyChildren(engine::Transform& parent) {
    for (int i = parent.childCount() - 1; i >= 0; --i) engine::Destroy(parent.GetChild(i)->sceneObject());
}

}  // namespace

void GuideCanvas::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("Mask", maskObject_);  // its components may not be added yet
    fields.Read("template", template_);
    fields.Read("material", material);
    engine::Handle<engine::SceneObject> rootObject;
    fields.Read("rootTransform", rootObject);
    if (rootObject) rootTransform = engine::Handle<engine::Transform>::From(&rootObject->transform());
    fields.Read("planeDistance", planeDistance);
}

// Without a rootTransform the highlights become direct children of the canvas.
engine::Transform& GuideCanvas::root() const { return rootTransform ? *rootTransform : transform(); }

// An existing child of that name is used before a new one is made, so a prefabricated parent keeps
// its place and settings.
engine::Transform& GuideCanvas::Hints() {
    if (!_hints) {
        engine::Transform* found = transform().Find("Hints");
        if (!found) {
            auto made = engine::SceneObject::Create("Hints");
            made->transform().SetParent(&transform(), false);
            found = &made->transform();
        }
        _hints = engine::Handle<engine::Transform>::From(found);
    }
    return *_hints;
}

void GuideCanvas::Clear() {
    highlights_.clear();
    DestroyChildren(root());
    DestroyChildren(Hints());
}

void GuideCanvas::Hide() { sceneObject().SetActive(false); }

engine::Handle<GuideMask> GuideCanvas::MaskImage() {
    // Looked up here and not while the fields are read; as long as the component is not found, the
    // next call tries again.
    if (!Mask && maskObject_) Mask = maskObject_->GetComponent<GuideMask>();
    return Mask;
}

void GuideCanvas::BlockRaycast(bool block) {
    if (const auto mask = MaskImage()) mask->SetRaycastTarget(block);
}

bool GuideCanvas::HitTestHighlights(const engine::Vector2& screenPoint, const engine::Camera* eventCamera) const {
    // Empty handles are skipped, and one hit is enough. Without highlights the answer is false.
    for (const auto& highlight : highlights_)
        if (highlight && highlight->HitTest(screenPoint, eventCamera)) return true;
    return false;
}

// Each failure gives an empty handle, on which Show skips the target and goes on with the next.
engine::Handle<GuideHighlight> GuideCanvas::AddHighlight() {
    if (!template_) {
        engine::Log::Error("GuideCanvas has no highlight template.");
        return {};
    }
    auto object = framework::SceneFile::Instantiate(*template_, &root());
    if (!object) return {};
    auto highlight = object->GetComponent<GuideHighlight>();
    if (!highlight) {
        engine::Log::Error("The highlight template has no GuideHighlight.");
        // The object is of no use without its component and would otherwise stay under the root;
        // the empty handle is still what gets returned.
        engine::Destroy(*object);
    }
    return highlight;
}

void GuideCanvas::Show(const std::vector<engine::Handle<engine::SceneObject>>& highlightTargets,
                       const engine::Handle<engine::SceneObject>& hint) {
    canvas = sceneObject().GetComponent<engine::Canvas>();
    if (canvas) canvas->SetPlaneDistance(planeDistance);
    // Drops the handles only. Objects of an earlier Show stay under the root until Clear destroys
    // them.
    highlights_.clear();
    sceneObject().SetActive(true);
    for (const auto& target : highlightTargets) {
        if (!target) continue;
        if (const auto element = target->GetComponent<engine::RectTransform>()) {
            auto highlight = AddHighlight();
            if (!highlight) continue;
            highlight->target = element;
            // GuideHighlight::Start takes the rectangle's size as the end of its shrink, so the
            // size has to be in place before that runs.
            if (const auto own = highlight->rectTransform()) {
                UiRectExtension::MakeSameCenterAs(*own, *element);
                UiRectExtension::MakeSameSizeAs(*own, *element);
            }
            highlights_.push_back(highlight);
            continue;
        }
        // A world object has no rectangle to copy, so the hand's stands in for it. The object's
        // own position is not read: two world targets would both get a highlight over the same
        // hand.
        const auto pointer = engine::FindFirstObjectByType<GuideHintUiTarget>();
        const auto hand = pointer && pointer->handImage ? pointer->handImage->rectTransform() : engine::Handle<engine::RectTransform>{};
        if (!hand) {
            engine::Log::Warning("No pointing hint in the scene for the world target " + target->name() + ": no highlight.");
            continue;
        }
        auto highlight = AddHighlight();
        if (!highlight) continue;
        if (const auto own = highlight->rectTransform()) {
            own->SetSizeDelta(hand->sizeDelta());
            own->transform().SetPosition(hand->transform().position());
        }
        highlight->target = hand;
        // Makes the highlight's Update copy the hand's world position after centring on it.
        highlight->targetIsRender = true;
        highlights_.push_back(highlight);
    }
    // Outside the loop, so the hint is adopted even when no target got a highlight.
    if (hint) hint->transform().SetParent(&Hints(), false);
}

}  // namespace Vostra
