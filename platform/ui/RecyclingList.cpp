/*
 * Keeps views only for the cells that overlap the visible stretch of a scrolled column. ReloadData
 * asks the source for the count and sizes and turns them into running offsets, on which scrolling,
 * jumps and the visibility test all rely. Each LateUpdate advances a running jump and then
 * refreshes: views that left go to the pool of their template, and the source is asked for those
 * entering, usually drawing on that same pool through GetCellView. Sizes are read only in
 * ReloadData, so a change in the data or in spacing needs another call to it.
 */
#include "platform/ui/RecyclingList.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/framework/scenefile/SceneFile.h"

namespace engine {

void RecyclingList::ReadEditorFields(const framework::SceneFields& fields) { fields.Read("spacing", spacing); }

void RecyclingList::Awake() { scrollRect_ = sceneObject().GetComponent<ScrollRect>(); }

void RecyclingList::SetDelegate(const Handle<Component>& source) {
    // An empty handle passes and so clears the source; a refused component leaves the earlier
    // source in place.
    if (source && !dynamic_cast<IRecyclingListSource*>(source.get())) {
        Log::Error("RecyclingList: " + source->name() + " is no list source.");
        return;
    }
    source_ = source;
}

IRecyclingListSource* RecyclingList::Source() const { return dynamic_cast<IRecyclingListSource*>(source_.get()); }

float RecyclingList::ViewHeight() const {
    if (!scrollRect_) return 0.0f;
    const auto view = scrollRect_->viewport ? scrollRect_->viewport : sceneObject().GetComponent<RectTransform>();
    return view ? view->rect().height : 0.0f;
}

float RecyclingList::ContentHeight() const {
    // Spacing is added only between cells, so the last cell's bottom is the full height.
    return offsets_.empty() ? 0.0f : offsets_.back() + sizes_.back();
}

float RecyclingList::scrollPosition() const {
    return scrollRect_ && scrollRect_->content ? scrollRect_->content->anchoredPosition().y : 0.0f;
}

void RecyclingList::SetScrollPosition(float position) {
    if (!scrollRect_ || !scrollRect_->content) return;
    // With 1000 of content in a view of 300 the position stays within 0 to 700; content shorter
    // than the view stays at 0.
    const float room = std::max(0.0f, ContentHeight() - ViewHeight());
    scrollRect_->content->SetAnchoredPosition({scrollRect_->content->anchoredPosition().x, std::clamp(position, 0.0f, room)});
}

Handle<RecyclingCellView> RecyclingList::GetCellView(const framework::Asset& cellTemplate) {
    if (!cellTemplate || !scrollRect_ || !scrollRect_->content) return {};
    auto& pooled = pool_[cellTemplate->path];
    // Pooled handles may have become empty since they were stored; those are dropped until a live
    // one turns up.
    while (!pooled.empty()) {
        const auto view = pooled.back();
        pooled.pop_back();
        if (view) return view;
    }
    const auto object = framework::SceneFile::Instantiate(*cellTemplate, &scrollRect_->content->transform());
    const auto view = object ? object->GetComponent<RecyclingCellView>() : Handle<RecyclingCellView>{};
    if (!view) {
        Log::Error("RecyclingList: the cell template " + cellTemplate->path + " has no cell view.");
        if (object) Destroy(*object);
        return {};
    }
    // Recycle files the view under this key, so it must equal the key looked up above.
    view->cellIdentifier = cellTemplate->path;
    return view;
}

void RecyclingList::Recycle(const Handle<RecyclingCellView>& view) {
    if (!view) return;
    // The flag is cleared before the callback so that listeners can tell hiding from showing;
    // dataIndex still names the cell being left.
    view->active = false;
    if (cellViewVisibilityChanged) cellViewVisibilityChanged(*view);
    view->sceneObject().SetActive(false);
    pool_[view->cellIdentifier].push_back(view);
}

void RecyclingList::ReloadData(float scrollPositionFactor) {
    // The map is emptied before any view is recycled, so a callback that looks up a cell finds
    // none of the old ones. This precedes the source check, so a list without a source ends up
    // empty.
    for (const auto& [index, view] : std::exchange(active_, {})) Recycle(view);
    jump_.Kill();
    offsets_.clear();
    sizes_.clear();
    auto* source = Source();
    if (!source || !scrollRect_ || !scrollRect_->content) return;
    const int count = std::max(0, source->GetNumberOfCells(*this));
    float top = 0.0f;
    for (int i = 0; i < count; ++i) {
        // Sizes 50 and 80 with spacing 10 give offsets 0 and 60 and a height of 140.
        if (i > 0) top += spacing;
        offsets_.push_back(top);
        sizes_.push_back(source->GetCellViewSize(*this, i));
        top += sizes_.back();
    }
    auto& content = *scrollRect_->content;
    // With both anchors and the pivot at the parent's top edge, the size delta's y is the height
    // itself and the anchored y is the distance scrolled.
    content.SetAnchorMin({0.0f, 1.0f});
    content.SetAnchorMax({1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({content.sizeDelta().x, ContentHeight()});
    SetScrollPosition(scrollPositionFactor * std::max(0.0f, ContentHeight() - ViewHeight()));
    RefreshActiveCells();
}

void RecyclingList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing, Ease ease,
                                    float tweenTime, std::function<void()> jumpComplete, LoopJumpDirection) {
    if (offsets_.empty()) return;
    const auto index = static_cast<std::size_t>(std::clamp(dataIndex, 0, NumberOfCells() - 1));
    const float cellTop = offsets_[index] - (useSpacing && index > 0 ? spacing : 0.0f);
    // For a cell at 60 of height 80, spacing 10, a view of 100 and both offsets 0.5, this is 50 +
    // 40 - 50 = 40.
    const float target = cellTop + cellOffset * sizes_[index] - scrollerOffset * ViewHeight();
    jump_.Kill();
    if (tweenTime <= 0.0f) {
        SetScrollPosition(target);
        RefreshActiveCells();
        if (jumpComplete) jumpComplete();
        return;
    }
    const float from = scrollPosition();
    // The target is left unclamped because SetScrollPosition clamps every step; a jump aimed past
    // the end simply stops at the end.
    jump_ = Tween(tweenTime, ease, true, [this, from, target](float t) { SetScrollPosition(from + (target - from) * t); },
                  std::move(jumpComplete));
}

Handle<RecyclingCellView> RecyclingList::GetCellViewAtDataIndex(int dataIndex) const {
    const auto found = active_.find(dataIndex);
    return found == active_.end() ? Handle<RecyclingCellView>{} : found->second;
}

void RecyclingList::LateUpdate() {
    // Moving first lets the refresh pick cells for this frame's position.
    jump_.Advance();
    RefreshActiveCells();
}

void RecyclingList::RefreshActiveCells() {
    auto* source = Source();
    if (!source || offsets_.empty()) return;
    const float top = scrollPosition();
    const float bottom = top + ViewHeight();
    // Both comparisons are strict, so a cell that merely touches an edge of the view is out.
    const auto inView = [&](std::size_t i) { return offsets_[i] + sizes_[i] > top && offsets_[i] < bottom; };
    for (auto it = active_.begin(); it != active_.end();) {
        // An entry whose view has gone is dropped as well, which lets the loop below ask for that
        // cell again.
        if (it->second && inView(static_cast<std::size_t>(it->first))) {
            ++it;
            continue;
        }
        Recycle(it->second);
        it = active_.erase(it);
    }
    // The first cell whose bottom lies below the view's top.
    std::size_t first = 0;
    while (first < offsets_.size() && !inView(first) && offsets_[first] < bottom) ++first;
    // Visible cells form one unbroken run, so the first one out of view ends the loop. With cells
    // of 50, spacing 10 and a view from 55 to 155, cells 1 and 2 are shown.
    for (std::size_t i = first; i < offsets_.size() && inView(i); ++i) {
        const int dataIndex = static_cast<int>(i);
        if (active_.contains(dataIndex)) continue;
        const auto view = source->GetCellView(*this, dataIndex, dataIndex);
        // A cell refused by the source stays blank and is asked for again at the next refresh.
        if (!view) continue;
        view->dataIndex = view->cellIndex = dataIndex;
        view->active = true;
        if (const auto cell = view->sceneObject().GetComponent<RectTransform>()) {
            cell->SetAnchorMin({0.0f, 1.0f});
            cell->SetAnchorMax({1.0f, 1.0f});
            cell->SetPivot({0.5f, 1.0f});
            cell->SetSizeDelta({0.0f, sizes_[i]});
            cell->SetAnchoredPosition({0.0f, -offsets_[i]});
        }
        view->sceneObject().SetActive(true);
        // Stored before the callback, so a listener can already find the view by its data index.
        active_[dataIndex] = view;
        if (cellViewVisibilityChanged) cellViewVisibilityChanged(*view);
    }
}

}  // namespace engine
