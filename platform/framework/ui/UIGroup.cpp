#include "platform/framework/ui/UIGroup.h"

#include <algorithm>

namespace framework {

UIGroup::UIGroup(std::string name, engine::Handle<engine::SceneObject> holder)
    : name_(std::move(name)), holder_(std::move(holder)) {}

engine::Handle<UIForm> UIGroup::GetUIForm(int serialId) const {
    const auto found = std::find_if(uiForms_.begin(), uiForms_.end(),
                                    [serialId](const auto& uiForm) { return uiForm && uiForm->SerialId() == serialId; });
    return found == uiForms_.end() ? engine::Handle<UIForm>() : *found;
}

void UIGroup::AddUIForm(const engine::Handle<UIForm>& uiForm) { uiForms_.insert(uiForms_.begin(), uiForm); }

bool UIGroup::RemoveUIForm(const engine::Handle<UIForm>& uiForm) {
    const auto found = std::find(uiForms_.begin(), uiForms_.end(), uiForm);
    if (found == uiForms_.end()) return false;
    uiForms_.erase(found);
    return true;
}

}  // namespace framework
