#pragma once
// The UI manager: UI groups by name, and forms opened into them from form assets. Opening
// loads the asset through the resource component's asynchronous load (the form opens in a
// later frame), unless the form-instance pool keeps an unused instance of that asset, which
// opens at once. Closing runs the form's close step and puts the form in the recycle queue;
// Update() recycles the queue each frame: the form's recycle step runs and its instance goes
// back to the pool for the next open of the same asset; then the groups' open forms update.
// Opens and closes are reported through the event component's UIFormEvents.h events (none
// when the scene has no event component).
//
// A form asset holds one scene object (SceneFile::Instantiate) with a UIFormLogic component.

#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/event/EventComponent.h"
#include "platform/framework/event/UserData.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/UIFormInstancePool.h"
#include "platform/framework/ui/UIGroup.h"

namespace framework {

class UIManager : public std::enable_shared_from_this<UIManager> {
public:
    // The groups' objects are made under `root`.
    explicit UIManager(engine::Handle<engine::SceneObject> root);

    // The scene type of the helper that each group added from now on gets on its object
    // (UIGroupHelperBase.h); empty (the default): groups without a helper.
    const std::string& UIGroupHelperTypeName() const { return uiGroupHelperTypeName_; }
    void SetUIGroupHelperTypeName(std::string typeName) { uiGroupHelperTypeName_ = std::move(typeName); }

    // False, logged, for an empty name, a name already in use, or a helper type that is no
    // registered UI-group helper (the group is not added).
    bool AddUIGroup(const std::string& uiGroupName, int depth = 0);
    // False when there is no such group.
    bool SetUIGroupDepth(const std::string& uiGroupName, int depth);
    bool HasUIGroup(const std::string& uiGroupName) const;
    // Null when there is no such group.
    const UIGroup* GetUIGroup(const std::string& uiGroupName) const;

    // The new form's serial id (from 1 on); 0, logged, for an empty asset name, a group that
    // does not exist or a scene without a resource component.
    int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, UserData userData = {});
    // The same with the asset load's priority (higher loads first) and whether the forms below
    // it in its group pause while it is open.
    int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority,
                   bool pauseCoveredUIForm, UserData userData = {});
    bool IsLoadingUIForm(int serialId) const;
    bool HasUIForm(int serialId) const { return static_cast<bool>(GetUIForm(serialId)); }
    // The open form with that serial id; empty when none is open.
    engine::Handle<UIForm> GetUIForm(int serialId) const;

    // A form still loading is dropped when its asset arrives. Closing a form that is not open
    // is logged and does nothing.
    void CloseUIForm(int serialId, const UserData& userData = {});
    void CloseUIForm(const engine::Handle<UIForm>& uiForm, const UserData& userData = {});

    // Recycles the whole recycle queue at once, then, unless `uiForm` is destroyed, asks the
    // pool to release its instance, so that it is destroyed instead of being kept for reuse
    // (which the pool refuses for an open form).
    void ReleaseUI(const engine::Handle<UIForm>& uiForm);
    // Recycles the whole recycle queue, then destroys every unused pooled instance.
    void ReleaseAllUnused();

    void Update(float elapseSeconds, float realElapseSeconds);

    int RecycleQueueCount() const { return static_cast<int>(recycleQueue_.size()); }
    const UIFormInstancePool& InstancePool() const { return instancePool_; }

private:
    struct Recycling {
        engine::Handle<UIForm> uiForm;
        engine::Handle<engine::SceneObject> instance;
    };
    struct OpenRequest {
        int serialId;
        std::string uiGroupName;
        bool pauseCoveredUIForm;
        UserData userData;
    };

    engine::Handle<ResourceComponent> Resource();
    void Raise(std::shared_ptr<const GameEventArgs> args);
    UIGroup* FindGroup(const std::string& uiGroupName);
    void OnLoadSuccess(const std::string& uiFormAssetName, const Asset& asset, float duration,
                       const OpenRequest& request);
    void OnLoadFailure(const std::string& uiFormAssetName, const std::string& errorMessage, const OpenRequest& request);
    // False when the load was closed meanwhile; the request is no longer pending either way.
    bool TakePendingLoad(int serialId);
    void OpenFailed(const std::string& uiFormAssetName, const std::string& errorMessage, const OpenRequest& request);
    void OpenInstance(const OpenRequest& request, const std::string& uiFormAssetName, UIGroup& group,
                      const engine::Handle<engine::SceneObject>& instance, bool isNewInstance, float duration);
    void RecycleQueuedForms();

    engine::Handle<engine::SceneObject> root_;
    std::string uiGroupHelperTypeName_;
    engine::Handle<ResourceComponent> resource_;
    engine::Handle<EventComponent> events_;
    std::vector<std::unique_ptr<UIGroup>> groups_;
    int serial_ = 0;
    std::unordered_set<int> uiFormsBeingLoaded_;
    std::unordered_set<int> uiFormsToReleaseOnLoad_;
    std::deque<Recycling> recycleQueue_;
    UIFormInstancePool instancePool_;
};

}  // namespace framework
