#pragma once
// The framework's UI component: the scene's face of the UI manager (ui/UIManager.h), which it
// moves on once per frame (closed forms are recycled, open ones updated with the frame's scaled
// and unscaled time). Its groups' objects are made under
// its own object. Editor field: "m_UIGroupHelperTypeName" (the scene type of the groups'
// helper, UIGroupHelperBase.h; empty: groups without a helper).

#include <memory>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/event/UserData.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/UIManager.h"

namespace framework {

class UIComponent : public FrameworkComponent, public EditorFields {
public:
    void ReadEditorFields(const SceneFields& fields) override;

    bool AddUIGroup(const std::string& uiGroupName, int depth = 0) { return Manager().AddUIGroup(uiGroupName, depth); }
    bool SetUIGroupDepth(const std::string& uiGroupName, int depth) {
        return Manager().SetUIGroupDepth(uiGroupName, depth);
    }
    bool HasUIGroup(const std::string& uiGroupName) { return Manager().HasUIGroup(uiGroupName); }

    int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, UserData userData = {}) {
        return Manager().OpenUIForm(uiFormAssetName, uiGroupName, std::move(userData));
    }
    // With the asset load's priority and whether the forms below it in its group pause.
    int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority,
                   bool pauseCoveredUIForm, UserData userData = {}) {
        return Manager().OpenUIForm(uiFormAssetName, uiGroupName, priority, pauseCoveredUIForm, std::move(userData));
    }
    bool IsLoadingUIForm(int serialId) { return Manager().IsLoadingUIForm(serialId); }
    bool HasUIForm(int serialId) { return Manager().HasUIForm(serialId); }
    engine::Handle<UIForm> GetUIForm(int serialId) { return Manager().GetUIForm(serialId); }
    void CloseUIForm(int serialId, const UserData& userData = {}) { Manager().CloseUIForm(serialId, userData); }
    void CloseUIForm(const engine::Handle<UIForm>& uiForm, const UserData& userData = {}) {
        Manager().CloseUIForm(uiForm, userData);
    }
    // Recycles every form of the recycle queue at once, in queue order, then destroys the given
    // form's pooled instance instead of keeping it for reuse, unless the form is destroyed.
    void ReleaseUI(const engine::Handle<UIForm>& uiForm) { Manager().ReleaseUI(uiForm); }

    UIManager& Manager();

protected:
    void Update() override;

private:
    std::shared_ptr<UIManager> manager_;
};

}  // namespace framework
