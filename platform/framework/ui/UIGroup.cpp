/*
 * Keeps the forms in a list whose front is the topmost, and derives their depth, pause and cover
 * from that order. Adding and removing only edit the list, so the caller must call Refresh for the
 * forms to learn their new state. Destroyed forms stay as empty handles until Refresh drops them.
 */
#include "platform/framework/ui/UIGroup.h"

#include <algorithm>

namespace framework {

UIGroup::UIGroup(std::string name, int depth, engine::Handle<engine::SceneObject> holder,
                 engine::Handle<UIGroupHelperBase> helper)
    : name_(std::move(name)), depth_(depth), holder_(std::move(holder)), helper_(std::move(helper)) {
    if (helper_) helper_->SetDepth(depth_);
}

void UIGroup::SetDepth(int depth) {
    depth_ = depth;
    if (helper_) helper_->SetDepth(depth_);
    Refresh();
}

engine::Handle<UIForm> UIGroup::GetUIForm(int serialId) const {
    const auto found = std::find_if(uiForms_.begin(), uiForms_.end(),
                                    [serialId](const auto& uiForm) { return uiForm && uiForm->SerialId() == serialId; });
    return found == uiForms_.end() ? engine::Handle<UIForm>() : *found;
}

engine::Handle<UIForm> UIGroup::CurrentUIForm() const {
    return uiForms_.empty() ? engine::Handle<UIForm>() : uiForms_.front();
}

void UIGroup::AddUIForm(const engine::Handle<UIForm>& uiForm) { uiForms_.insert(uiForms_.begin(), uiForm); }

bool UIGroup::RemoveUIForm(const engine::Handle<UIForm>& uiForm) {
    const auto found = std::find(uiForms_.begin(), uiForms_.end(), uiForm);
    if (found == uiForms_.end()) return false;
    uiForms_.erase(found);
    return true;
}

void UIGroup::Refresh() {
    std::erase_if(uiForms_, [](const auto& uiForm) { return !uiForm; });
    bool pause = false;
    bool cover = false;
    int depth = 0;
    // Each form gets the flags before its own setting is added, so it never pauses itself. With A,
    // B, C from the top and only B pausing, A gets depth 0, B depth 1 and covered, C depth 2,
    // paused and covered.
    for (const auto& uiForm : uiForms_) {
        uiForm->SetDepth(depth_, depth++);
        uiForm->SetPaused(pause);
        uiForm->SetCovered(cover);
        pause = pause || uiForm->PauseCoveredUIForm();
        cover = true;
    }
}

void UIGroup::Update(float elapseSeconds, float realElapseSeconds) {
    // A form's update may close forms of the group.
    const auto uiForms = uiForms_;
    // Forms opened during this pass are not in the copy and wait for the next one.
    for (const auto& uiForm : uiForms)
        if (uiForm) uiForm->OnUpdate(elapseSeconds, realElapseSeconds);
}

}  // namespace framework
