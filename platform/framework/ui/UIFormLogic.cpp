#include "platform/framework/ui/UIFormLogic.h"

#include "platform/engine/SceneObject.h"

namespace framework {

void UIFormLogic::OnInit(const UserData&) {}

void UIFormLogic::OnOpen(const UserData&) { sceneObject().SetActive(true); }

void UIFormLogic::OnClose(bool, const UserData&) { sceneObject().SetActive(false); }

void UIFormLogic::OnRecycle() {}

}  // namespace framework
