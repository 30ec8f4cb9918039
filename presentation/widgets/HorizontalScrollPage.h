#pragma once
// Pages a horizontal scroll view: its content's active children form pages of `PageCount`
// children, each page a normalised horizontal position from 0 (first) to 1 (last). A drag that
// ends snaps to the page nearest to where it ended, biased by `Sensitivity` in the drag's
// direction; the buttons and the turning calls go to a page. The view glides there, each frame
// by the fraction frame time x `Smooting` of the way left (or jumps once without animation).
// `StartEvent` rises when a turn begins; `EndEvent` with the target on the first frame after it
// (not on arrival). One page sits at 0; fewer children than a page give no pages, and turns
// then change nothing. Main thread; lives with its scene object (beside the scroll view).
//
// Editor fields: "PageCount" (1), "Sensitivity" (0.1), "NormalSmooting" (10), "MaxSmooting" (1000).

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ScrollRect.h"

namespace Ridgefell {

class HorizontalScrollPage : public engine::Component,
                             public engine::IBeginDragHandler,
                             public engine::IEndDragHandler,
                             public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    float NormalSmooting = 10.0f;
    float MaxSmooting = 1000.0f;
    float Smooting = 10.0f;
    int PageCount = 1;
    float Sensitivity = 0.1f;
    engine::Handle<engine::ScrollRect> Srect;
    std::vector<float> PageValueList;
    float NowIndex = 0.0f;
    bool IsUseAni = true;
    bool EventFinish = false;
    engine::ActionEvent StartEvent;
    engine::FloatEvent EndEvent;

    void ListPageValueInit();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void BtnLeftGo() { Step(-1); }
    void BtnRightGo() { Step(1); }
    void NormalSmootingTurningTo(int num);
    void SetSmootingTurningTo(int num, float speed);
    void MaxSmootingTurningTo(int num);
    void TurningToNoAnima(int num);

    float PageIndex() const { return PageIndex_; }
    float TargetPos() const { return TargetPos_; }

protected:
    void Awake() override;
    void Update() override;

private:
    float Position() const;
    void SetPosition(float position);
    void Step(int direction);
    // Starts a turn to page `num` (clamped); false when there are no pages.
    bool TurnTo(int num);

    float BeginDragPos = 0.0f;
    engine::Handle<engine::RectTransform> Content;
    float PageIndex_ = -1.0f;
    bool IsDrag = false;
    float TargetPos_ = 0.0f;
};

}  // namespace Ridgefell
