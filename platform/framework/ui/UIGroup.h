#pragma once
// A UI group: a named set of open forms, the most recently opened first, whose instances live
// under the group's own scene object, at a depth (the group's sorting order) that its forms
// are told. After each change of its forms it refreshes them from the top: a form below one
// that pauses covered forms is paused, every form below another is covered, and each learns
// its place. Its helper (UIGroupHelperBase.h), when it has one, is told each depth too.

#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/UIGroupHelperBase.h"

namespace framework {

class UIGroup {
public:
    // Tells the helper the depth at once.
    UIGroup(std::string name, int depth, engine::Handle<engine::SceneObject> holder,
            engine::Handle<UIGroupHelperBase> helper = {});

    const std::string& Name() const { return name_; }
    int Depth() const { return depth_; }
    // Tells the helper and every form the new group depth.
    void SetDepth(int depth);
    // The parent of the group's form instances; empty once destroyed with its scene.
    const engine::Handle<engine::SceneObject>& Holder() const { return holder_; }
    // Empty when the group has none.
    const engine::Handle<UIGroupHelperBase>& Helper() const { return helper_; }
    int UIFormCount() const { return static_cast<int>(uiForms_.size()); }

    bool HasUIForm(int serialId) const { return static_cast<bool>(GetUIForm(serialId)); }
    // The open form with that serial id; empty when the group has none.
    engine::Handle<UIForm> GetUIForm(int serialId) const;
    // The topmost form; empty when the group has none.
    engine::Handle<UIForm> CurrentUIForm() const;
    void AddUIForm(const engine::Handle<UIForm>& uiForm);
    // False when the form is not in the group.
    bool RemoveUIForm(const engine::Handle<UIForm>& uiForm);
    void Refresh();
    void Update(float elapseSeconds, float realElapseSeconds);

private:
    std::string name_;
    int depth_;
    engine::Handle<engine::SceneObject> holder_;
    engine::Handle<UIGroupHelperBase> helper_;
    std::vector<engine::Handle<UIForm>> uiForms_;
};

}  // namespace framework
