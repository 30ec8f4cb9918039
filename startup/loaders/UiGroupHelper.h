#pragma once
// The helper of the game's UI groups (the UI component's "m_UIGroupHelperTypeName"): when
// created it gets or adds a canvas and a graphic raycaster on the group's object; when started
// it turns on the canvas's override sorting, sets its sorting order to the group's depth and
// stretches the group's element over its parent; each later depth becomes the sorting order.
// Main thread; lives with the group's object.

#include "platform/engine/Handle.h"
#include "platform/framework/ui/UIGroupHelperBase.h"
#include "platform/ui/Canvas.h"

namespace Ridgefell {

class UiGroupHelper : public framework::UIGroupHelperBase {
public:
    void SetDepth(int depth) override;

protected:
    void Awake() override;
    void Start() override;

private:
    int m_Depth = 0;
    engine::Handle<engine::Canvas> m_CachedCanvas;
};

}  // namespace Ridgefell
