#pragma once
// One cell of the leaderboard's list: its images, texts, item object and reward transform, as
// the scripts fill them. Main thread; lives with its scene object (pooled by the list).
//
// Editor fields: "Bg", "MedalBg", "Medal", "Icon", "TopText", "NameText", "PointText", "TRItem",
// "Reward" (object references).

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"

namespace Ridgefell {

class TopListCellView : public engine::RecyclingCellView, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    engine::Handle<engine::Image> Bg, MedalBg, Medal, Icon;
    engine::Handle<engine::Text> TopText, NameText, PointText;
    engine::Handle<engine::SceneObject> TRItem;
    engine::Handle<engine::Transform> Reward;

    // The list's data index of the cell.
    int DataIndex() const { return dataIndex; }

protected:
    void Awake() override;

private:
    // The objects the scene data names; their images and texts are taken when the cell wakes.
    engine::Handle<engine::SceneObject> imageObjects_[4], textObjects_[3];
};

}  // namespace Ridgefell
