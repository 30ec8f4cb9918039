#pragma once
// A UI group: a named set of open forms, the most recently opened first, whose instances live
// under the group's own scene object.

#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/ui/UIForm.h"

namespace framework {

class UIGroup {
public:
    UIGroup(std::string name, engine::Handle<engine::SceneObject> holder);

    const std::string& Name() const { return name_; }
    // The parent of the group's form instances; empty once destroyed with its scene.
    const engine::Handle<engine::SceneObject>& Holder() const { return holder_; }
    int UIFormCount() const { return static_cast<int>(uiForms_.size()); }

    bool HasUIForm(int serialId) const { return static_cast<bool>(GetUIForm(serialId)); }
    // The open form with that serial id; empty when the group has none.
    engine::Handle<UIForm> GetUIForm(int serialId) const;
    void AddUIForm(const engine::Handle<UIForm>& uiForm);
    // False when the form is not in the group.
    bool RemoveUIForm(const engine::Handle<UIForm>& uiForm);

private:
    std::string name_;
    engine::Handle<engine::SceneObject> holder_;
    std::vector<engine::Handle<UIForm>> uiForms_;
};

}  // namespace framework
