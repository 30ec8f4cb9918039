/*
 * Feeds a recycling list with a fixed number of equally high cells. Waking connects this object as
 * the list's delegate; the list then asks it for the count, the heights and the cells, and each
 * cell is passed on to be filled. The list operations do nothing while there is no scroller.
 */
#include "presentation/widgets/TopListController.h"

#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {
namespace {

constexpr int kCells = 150;
constexpr float kCellHeight = 162.0f;

}  // namespace

void TopListController::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("Scroller", scrollerObject_);
    fields.Read("CellViewTemplate", CellViewTemplate);
}

void TopListController::Awake() {
    // A Scroller assigned beforehand wins over the one from the scene data.
    if (!Scroller && scrollerObject_) Scroller = scrollerObject_->GetComponent<engine::RecyclingList>();
    if (Scroller) Scroller->SetDelegate(engine::Handle<engine::Component>::From(this));
}

void TopListController::LoadData() {
    if (Scroller) Scroller->ReloadData(0.0f);
}

void TopListController::JumpTo(int jumpIndex, float tweenTime) {
    if (Scroller)
        Scroller->JumpToDataIndex(jumpIndex, 0.0f, 0.0f, true, engine::Ease::OutSine, tweenTime, {},
                                  engine::LoopJumpDirection::Closest);
}

engine::Handle<TopListCellView> TopListController::GetCellViewAtDataIndex(int index) const {
    return Scroller ? Scroller->GetCellViewAtDataIndex(index).As<TopListCellView>() : engine::Handle<TopListCellView>{};
}

void TopListController::CellViewVisibilityChanged(std::function<void(engine::Handle<TopListCellView>)> changed) {
    if (!Scroller) return;
    // Assigning replaces the earlier callback, so one listener is held at a time. Without a
    // Scroller the callback is dropped, so register after Awake has found it.
    Scroller->cellViewVisibilityChanged = [changed = std::move(changed)](engine::RecyclingCellView& view) {
        if (changed) changed(engine::Handle<engine::RecyclingCellView>::From(&view).As<TopListCellView>());
    };
}

int TopListController::GetNumberOfCells(engine::RecyclingList&) { return kCells; }

float TopListController::GetCellViewSize(engine::RecyclingList&, int) { return kCellHeight; }

engine::Handle<engine::RecyclingCellView> TopListController::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
    const auto cell = list.GetCellView(CellViewTemplate).As<TopListCellView>();
    // Without SetCellView the cell is still returned, but unfilled, so set it before loading the
    // data.
    if (cell && SetCellView) SetCellView(dataIndex, cell);
    return cell;
}

}  // namespace Ridgefell
