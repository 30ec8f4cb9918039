/*
 * Turns page numbers and drags into a normalised target position and moves the scroll view towards
 * it. `ListPageValueInit` fills the page positions from the content found in `Awake`, so it must
 * run after that and again when the children change. Drags and turning calls only choose a target
 * and set flags; `Update` does the moving and raises the end event.
 */
#include "presentation/widgets/HorizontalScrollPage.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/ui/LayoutGroup.h"

namespace Ridgefell {

void HorizontalScrollPage::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("PageCount", PageCount);
    fields.Read("Sensitivity", Sensitivity);
    fields.Read("NormalSmooting", NormalSmooting);
    fields.Read("MaxSmooting", MaxSmooting);
    Smooting = NormalSmooting;
}

void HorizontalScrollPage::Awake() {
    IsUseAni = true;
    Smooting = NormalSmooting;
    Srect = sceneObject().GetComponent<engine::ScrollRect>();
    if (!Srect || !Srect->content) return;
    Content = Srect->content;
    auto& contentObject = Content->sceneObject();
    auto group = contentObject.GetComponent<engine::HorizontalLayoutGroup>();
    if (!group) group = contentObject.AddComponent<engine::HorizontalLayoutGroup>();
    group->childAlignment = engine::TextAnchor::MiddleCenter;
    // The group places the children but leaves their sizes alone.
    group->childControlWidth = false;
    group->childControlHeight = false;
}

void HorizontalScrollPage::ListPageValueInit() {
    PageValueList.clear();
    int active = 0;
    if (Content)
        for (int i = 0; i < Content->transform().childCount(); ++i)
            if (Content->transform().GetChild(i)->sceneObject().activeInHierarchy()) ++active;
    // Six active children at two a page make three pages, so the last index is 2 and the positions
    // are 0, 0.5 and 1. A page size of zero or less gives -1 and an empty list.
    PageIndex_ = PageCount > 0 ? static_cast<float>(active / PageCount - 1) : -1.0f;
    const int last = static_cast<int>(PageIndex_);
    // A single page has last index 0, which would otherwise divide zero by zero.
    for (int k = 0; k <= last; ++k) PageValueList.push_back(last == 0 ? 0.0f : static_cast<float>(k) / PageIndex_);
}

float HorizontalScrollPage::Position() const { return Srect ? Srect->horizontalNormalizedPosition() : 0.0f; }

void HorizontalScrollPage::SetPosition(float position) {
    if (Srect) Srect->SetHorizontalNormalizedPosition(position);
}

void HorizontalScrollPage::Update() {
    // A jump skips the glide for one frame and then turns animation back on.
    if (!IsUseAni) {
        SetPosition(TargetPos_);
        IsUseAni = true;
        EndEvent.Invoke(TargetPos_);
        return;
    }
    // During a drag the user moves the view, and gliding would pull against it.
    if (IsDrag) return;
    const float position = Position();
    // At 0.02 seconds and a rate of 10 the view covers 0.2 of the way left. The clamp stops a long
    // frame or high rate from overshooting the target.
    SetPosition(position + (TargetPos_ - position) * std::clamp(engine::Time::deltaTime() * Smooting, 0.0f, 1.0f));
    if (EventFinish) {
        EndEvent.Invoke(TargetPos_);
        EventFinish = false;
    }
}

void HorizontalScrollPage::OnBeginDrag(engine::PointerEventData&) {
    StartEvent.Invoke();
    IsDrag = true;
    BeginDragPos = Position();
}

void HorizontalScrollPage::OnEndDrag(engine::PointerEventData&) {
    EventFinish = true;
    IsDrag = false;
    const float position = Position();
    // With pages at 0, 0.5 and 1 and a sensitivity of 0.1, a drag from 0 to 0.2 is judged at 0.3
    // and goes to 0.5, though 0.2 alone is nearer to 0.
    const float biased = position + (position > BeginDragPos ? Sensitivity : -Sensitivity);
    if (PageValueList.empty()) return;
    std::size_t nearest = 0;
    for (std::size_t k = 1; k < PageValueList.size(); ++k)
        if (std::abs(PageValueList[k] - biased) < std::abs(PageValueList[nearest] - biased)) nearest = k;
    TargetPos_ = PageValueList[nearest];
    NowIndex = static_cast<float>(nearest);
}

bool HorizontalScrollPage::TurnTo(int num) {
    // Has to come before the clamp, whose upper bound would be -1 for an empty list.
    if (PageValueList.empty()) return false;
    const int page = std::clamp(num, 0, static_cast<int>(PageValueList.size()) - 1);
    NowIndex = static_cast<float>(page);
    TargetPos_ = PageValueList[static_cast<std::size_t>(page)];
    return true;
}

void HorizontalScrollPage::Step(int direction) {
    StartEvent.Invoke();
    // Stepping past either end stays on that end page, as `TurnTo` clamps.
    TurnTo(static_cast<int>(NowIndex) + direction);
}

void HorizontalScrollPage::NormalSmootingTurningTo(int num) {
    EventFinish = true;
    StartEvent.Invoke();
    Smooting = 15.0f;
    TurnTo(num);
}

void HorizontalScrollPage::SetSmootingTurningTo(int num, float) {
    EventFinish = true;
    StartEvent.Invoke();
    TurnTo(num);
    Smooting = NormalSmooting;
}

void HorizontalScrollPage::MaxSmootingTurningTo(int num) { SetSmootingTurningTo(num, MaxSmooting); }

void HorizontalScrollPage::TurningToNoAnima(int num) {
    EventFinish = true;
    StartEvent.Invoke();
    // The jump is requested only when a page was found; otherwise `Update` would apply an old
    // target.
    if (TurnTo(num)) IsUseAni = false;
}

}  // namespace Ridgefell
