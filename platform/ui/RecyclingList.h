#pragma once
// A vertical list of many cells of which only those in view exist: it sits beside a scroll view
// (ScrollRect) whose `content` it lays out from the top, asks its data source for the number
// of cells, each cell's height and, as a cell comes into view, its view. Views leaving the view
// go back to a pool per cell template and come out again for other data indices (each change
// of a view's visibility is reported to `cellViewVisibilityChanged`). Jumps scroll to a data
// index, at once or through an out-sine (or other) tween of the list's own. Lists do not loop.
// Main thread; lives with its scene object; the data source is a component that must outlive
// its registration or be destroyed with the list.
//
// Editor fields: "spacing" (0).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/resource/LoadAssetCallbacks.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ScrollRect.h"

namespace engine {

class RecyclingList;

// A view of one cell, on the root of a cell template.
class RecyclingCellView : public Component {
public:
    int dataIndex = -1;
    int cellIndex = -1;
    // The template's asset path: views are pooled by it.
    std::string cellIdentifier;
    // True while the view shows a cell.
    bool active = false;
};

class IRecyclingListSource {
public:
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    // A view for the cell, normally from list.GetCellView(template), filled for the data index.
    virtual Handle<RecyclingCellView> GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;

protected:
    ~IRecyclingListSource() = default;
};

enum class LoopJumpDirection { Closest, Up, Down };

class RecyclingList : public Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    float spacing = 0.0f;
    std::function<void(RecyclingCellView&)> cellViewVisibilityChanged;

    // `source` must be a component implementing IRecyclingListSource (else it is refused, logged).
    void SetDelegate(const Handle<Component>& source);
    // A pooled view made from the template (the template's root must carry a RecyclingCellView,
    // else empty, logged).
    Handle<RecyclingCellView> GetCellView(const framework::Asset& cellTemplate);
    // Asks the source again and shows the cells at the scroll position `scrollPositionFactor`
    // (0 top, 1 bottom) of the new content.
    void ReloadData(float scrollPositionFactor = 0.0f);
    // Scrolls so that the cell's top (or its top less the spacing before it, with `useSpacing`)
    // lies `scrollerOffset` of the view's height (plus `cellOffset` of the cell's height) below
    // the view's top, within the content; over `tweenTime` seconds of unscaled time with `ease`
    // (at once when 0), then `jumpComplete`. A data index outside the cells is clamped.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f, bool useSpacing = true,
                         Ease ease = Ease::Linear, float tweenTime = 0.0f, std::function<void()> jumpComplete = {},
                         LoopJumpDirection loopJumpDirection = LoopJumpDirection::Closest);
    // The view showing that data index, or empty when the cell is not in view.
    Handle<RecyclingCellView> GetCellViewAtDataIndex(int dataIndex) const;

    // Pixels the content is scrolled down from its top.
    float scrollPosition() const;
    void SetScrollPosition(float position);
    int NumberOfCells() const { return static_cast<int>(offsets_.size()); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    IRecyclingListSource* Source() const;
    float ViewHeight() const;
    float ContentHeight() const;
    // Recycles views out of view and asks for those coming into view.
    void RefreshActiveCells();
    void Recycle(const Handle<RecyclingCellView>& view);

    Handle<ScrollRect> scrollRect_;
    Handle<Component> source_;
    std::vector<float> offsets_;  // top of each cell from the content's top
    std::vector<float> sizes_;
    std::map<int, Handle<RecyclingCellView>> active_;  // by data index
    std::map<std::string, std::vector<Handle<RecyclingCellView>>> pool_;
    Tween jump_;
};

}  // namespace engine
