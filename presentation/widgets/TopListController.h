#pragma once
// The leaderboard's list: the data source of a recycling list (`Scroller`) of 150 cells, each
// 162 units high, made from `CellViewTemplate`; each cell coming into view is handed to the
// scripts' `SetCellView(dataIndex, cell)` to be filled. Main thread; lives with its scene
// object.
//
// Editor fields: "Scroller" (object reference), "CellViewTemplate" (the cell's asset).

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/resource/LoadAssetCallbacks.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/RecyclingList.h"
#include "presentation/widgets/TopListCellView.h"

namespace Ridgefell {

class TopListController : public engine::Component, public engine::IRecyclingListSource, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    std::function<void(int, engine::Handle<TopListCellView>)> SetCellView;
    engine::Handle<engine::RecyclingList> Scroller;
    framework::Asset CellViewTemplate;

    // Reloads the list at its top.
    void LoadData();
    // Scrolls to the data index over `tweenTime` seconds (out-sine).
    void JumpTo(int jumpIndex, float tweenTime);
    // The cell in view for that index, or empty.
    engine::Handle<TopListCellView> GetCellViewAtDataIndex(int index) const;
    // Reports each cell that comes into or goes out of view.
    void CellViewVisibilityChanged(std::function<void(engine::Handle<TopListCellView>)> changed);

    int GetNumberOfCells(engine::RecyclingList& list) override;
    float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
    engine::Handle<engine::RecyclingCellView> GetCellView(engine::RecyclingList& list, int dataIndex, int cellIndex) override;

protected:
    void Awake() override;

private:
    engine::Handle<engine::SceneObject> scrollerObject_;
};

}  // namespace Ridgefell
