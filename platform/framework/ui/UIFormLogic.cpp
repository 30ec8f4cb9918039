#include "platform/framework/ui/UIFormLogic.h"

#include "platform/engine/SceneObject.h"

namespace framework {

void UIFormLogic::OnInit(const UserData&) {}

void UIFormLogic::OnOpen(const UserData&) { sceneObject().SetActive(true); }

void UIFormLogic::OnClose(bool, const UserData&) { sceneObject().SetActive(false); }

void UIFormLogic::OnRecycle() {}

// A paused form keeps being shown; only its updates stop.
void UIFormLogic::OnPause() {}

void UIFormLogic::OnResume() {}

void UIFormLogic::OnCover() {}

void UIFormLogic::OnReveal() {}

void UIFormLogic::OnDepthChanged(int, int) {}

void UIFormLogic::OnUpdate(float, float) {}

}  // namespace framework
