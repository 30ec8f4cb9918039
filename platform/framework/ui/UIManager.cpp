/*
 * Takes forms through open, close and recycle, with a serial id tying the steps together.
 * OpenUIForm either reuses a pooled instance at once or starts a load that ends in OnLoadSuccess
 * or OnLoadFailure; both ways of opening meet in OpenInstance. CloseUIForm takes the form out of
 * its group and queues it, and the pool counts its instance as in use until RecycleQueuedForms
 * runs. Two id sets follow the loads: one for those still wanted, one for those closed before
 * their asset arrived.
 */
#include "platform/framework/ui/UIManager.h"

#include <fmt/format.h>

#include "platform/engine/Lifetime.h"
#include "platform/framework/FrameworkLog.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/framework/ui/UIFormEvents.h"

namespace framework {
namespace {

// The asset type of form assets, as of every template of scene objects.
constexpr const char* kUIFormAssetType = "Prefab";

}  // namespace

// The pool's callback looks the resource component up at each unload, not here, so the manager can
// be made before that component exists. Without one, the unload is skipped.
UIManager::UIManager(engine::Handle<engine::SceneObject> root)
    : root_(std::move(root)), instancePool_([this](const Asset& asset) {
          if (const auto resource = Resource()) resource->UnloadAsset(asset);
      }) {}

bool UIManager::AddUIGroup(const std::string& uiGroupName, int depth) {
    if (uiGroupName.empty()) {
        FrameworkLog::Error("UI group name is invalid.");
        return false;
    }
    if (HasUIGroup(uiGroupName)) {
        FrameworkLog::Error(fmt::format("UI group '{}' is already exist.", uiGroupName));
        return false;
    }
    auto holder = engine::SceneObject::Create("UI Group - " + uiGroupName);
    if (root_) holder->transform().SetParent(&root_->transform(), false);
    engine::Handle<UIGroupHelperBase> helper;
    if (!uiGroupHelperTypeName_.empty()) {
        const auto component = SceneTypeRegistry::AddComponent(*holder, uiGroupHelperTypeName_);
        // An empty handle covers both a type that gave no component and a component that is no
        // group helper.
        helper = engine::Handle<UIGroupHelperBase>::From(dynamic_cast<UIGroupHelperBase*>(component.get()));
        if (!helper) {
            FrameworkLog::Error(fmt::format("Can not create UI group helper '{}'.", uiGroupHelperTypeName_));
            // The holder already exists at this point, so it is destroyed to leave no stray object
            // for a group that was not added.
            engine::DestroyImmediate(*holder);
            return false;
        }
    }
    groups_.push_back(std::make_unique<UIGroup>(uiGroupName, depth, holder, helper));
    return true;
}

bool UIManager::SetUIGroupDepth(const std::string& uiGroupName, int depth) {
    UIGroup* group = FindGroup(uiGroupName);
    if (group) group->SetDepth(depth);
    return group != nullptr;
}

bool UIManager::HasUIGroup(const std::string& uiGroupName) const { return GetUIGroup(uiGroupName) != nullptr; }

const UIGroup* UIManager::GetUIGroup(const std::string& uiGroupName) const {
    for (const auto& group : groups_)
        if (group->Name() == uiGroupName) return group.get();
    return nullptr;
}

UIGroup* UIManager::FindGroup(const std::string& uiGroupName) { return const_cast<UIGroup*>(GetUIGroup(uiGroupName)); }

// The handle is cached and looked up again once it is empty, so a component that was destroyed or
// not there yet is found by a later call.
engine::Handle<ResourceComponent> UIManager::Resource() {
    if (!resource_) resource_ = GetFrameworkComponent<ResourceComponent>();
    return resource_;
}

void UIManager::Raise(std::shared_ptr<const GameEventArgs> args) {
    if (!events_) events_ = GetFrameworkComponent<EventComponent>();
    if (events_) events_->Fire(std::move(args));
}

int UIManager::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, UserData userData) {
    return OpenUIForm(uiFormAssetName, uiGroupName, 0, false, std::move(userData));
}

int UIManager::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority,
                          bool pauseCoveredUIForm, UserData userData) {
    if (uiFormAssetName.empty()) {
        FrameworkLog::Error("UI form asset name is invalid.");
        return 0;
    }
    UIGroup* group = FindGroup(uiGroupName);
    if (!group) {
        FrameworkLog::Error(fmt::format("UI group '{}' is not exist.", uiGroupName));
        return 0;
    }
    // The pooled path runs the form's open step before this call returns, so the form's code runs
    // before the caller knows the serial id. An instance whose form is closed but not yet recycled
    // is not found here, and the asset is loaded again.
    if (const auto instance = instancePool_.Spawn(uiFormAssetName)) {
        const int serialId = ++serial_;
        OpenInstance({serialId, uiGroupName, pauseCoveredUIForm, std::move(userData)}, uiFormAssetName, *group,
                     instance, false, 0.0f);
        return serialId;
    }
    const auto resource = Resource();
    if (!resource) {
        FrameworkLog::Error(fmt::format("Can not open UI form '{}' without a resource component.", uiFormAssetName));
        return 0;
    }
    const int serialId = ++serial_;
    // The id must be in the set before LoadAsset is called, because the callbacks take it out
    // again. Two opens of one asset before either load ends are two requests, and each makes its
    // own instance.
    uiFormsBeingLoaded_.insert(serialId);
    const auto request = std::make_shared<const OpenRequest>(
        OpenRequest{serialId, uiGroupName, pauseCoveredUIForm, std::move(userData)});
    LoadAssetCallbacks callbacks;
    // The weak pointer lets a load end after the manager is gone, and the callback then does
    // nothing. It needs the manager to be owned by a shared_ptr; otherwise lock() gives null and
    // no loaded form would open.
    callbacks.LoadAssetSuccessCallback = [self = weak_from_this(), request](const std::string& assetName,
                                                                            const Asset& asset, float duration,
                                                                            const UserData&) {
        if (const auto manager = self.lock()) manager->OnLoadSuccess(assetName, asset, duration, *request);
    };
    callbacks.LoadAssetFailureCallback = [self = weak_from_this(), request](const std::string& assetName,
                                                                            LoadResourceStatus, const std::string& message,
                                                                            const UserData&) {
        if (const auto manager = self.lock()) manager->OnLoadFailure(assetName, message, *request);
    };
    resource->LoadAsset(uiFormAssetName, kUIFormAssetType, std::move(callbacks), {}, priority);
    return serialId;
}

bool UIManager::IsLoadingUIForm(int serialId) const { return uiFormsBeingLoaded_.contains(serialId); }

engine::Handle<UIForm> UIManager::GetUIForm(int serialId) const {
    for (const auto& group : groups_)
        if (auto uiForm = group->GetUIForm(serialId)) return uiForm;
    return {};
}

bool UIManager::TakePendingLoad(int serialId) {
    // If form 5 is closed while loading, CloseUIForm has moved 5 to this set; the erase then finds
    // it and the result is false. An id not closed is still in the loading set and gives true.
    if (uiFormsToReleaseOnLoad_.erase(serialId) > 0) return false;
    uiFormsBeingLoaded_.erase(serialId);
    return true;
}

void UIManager::OnLoadSuccess(const std::string& uiFormAssetName, const Asset& asset, float duration,
                              const OpenRequest& request) {
    const auto release = [&] {
        if (const auto resource = Resource()) resource->UnloadAsset(asset);
    };
    if (!TakePendingLoad(request.serialId)) return release();
    UIGroup* group = FindGroup(request.uiGroupName);
    // A group outlives its holder when the holder is destroyed with its scene, so both are checked
    // before an instance is made.
    const auto holder = group ? group->Holder() : engine::Handle<engine::SceneObject>();
    const auto instance = holder ? SceneFile::Instantiate(*asset, &holder->transform()) : engine::Handle<engine::SceneObject>();
    if (!instance) {
        release();
        return OpenFailed(uiFormAssetName, holder ? "the asset is no scene object" : "its UI group is gone", request);
    }
    // Registered before the form opens, so that the pool already knows the instance, as in use, if
    // the form's open step closes it again.
    instancePool_.Register(uiFormAssetName, asset, instance);
    OpenInstance(request, uiFormAssetName, *group, instance, true, duration);
}

void UIManager::OnLoadFailure(const std::string& uiFormAssetName, const std::string& errorMessage,
                              const OpenRequest& request) {
    // A load that was closed meanwhile fails silently: no log and no failure event.
    if (TakePendingLoad(request.serialId)) OpenFailed(uiFormAssetName, errorMessage, request);
}

void UIManager::OpenFailed(const std::string& uiFormAssetName, const std::string& errorMessage,
                           const OpenRequest& request) {
    FrameworkLog::Error(
        fmt::format("Open UI form failure, asset name '{}', error message '{}'.", uiFormAssetName, errorMessage));
    auto failure = std::make_shared<OpenUIFormFailureEventArgs>();
    failure->SerialId = request.serialId;
    failure->UIFormAssetName = uiFormAssetName;
    failure->UIGroupName = request.uiGroupName;
    failure->PauseCoveredUIForm = request.pauseCoveredUIForm;
    failure->ErrorMessage = errorMessage;
    failure->UserData = request.userData;
    Raise(std::move(failure));
}

void UIManager::OpenInstance(const OpenRequest& request, const std::string& uiFormAssetName, UIGroup& group,
                             const engine::Handle<engine::SceneObject>& instance, bool isNewInstance,
                             float duration) {
    // A kept instance may come back in another group.
    if (const auto holder = group.Holder(); holder && !isNewInstance)
        instance->transform().SetParent(&holder->transform(), false);
    auto uiForm = instance->GetComponent<UIForm>();
    if (!uiForm) uiForm = instance->AddComponent<UIForm>();
    // OnInit comes first because it hands the form the serial id and group name by which it is
    // later found. The form then joins the group before OnOpen, so its open step can already look
    // it up, and Refresh comes last to pause and cover the forms below.
    uiForm->OnInit(request.serialId, uiFormAssetName, group.Name(), request.pauseCoveredUIForm, isNewInstance,
                   request.userData);
    group.AddUIForm(uiForm);
    uiForm->OnOpen(request.userData);
    group.Refresh();
    auto success = std::make_shared<OpenUIFormSuccessEventArgs>();
    success->UIForm = uiForm;
    success->Duration = duration;
    success->UserData = request.userData;
    Raise(std::move(success));
}

void UIManager::CloseUIForm(int serialId, const UserData& userData) {
    // Closing during the load raises neither a complete nor a failure event, and IsLoadingUIForm
    // is false from here on.
    if (uiFormsBeingLoaded_.erase(serialId) > 0) {
        uiFormsToReleaseOnLoad_.insert(serialId);
        return;
    }
    const auto uiForm = GetUIForm(serialId);
    if (!uiForm) {
        FrameworkLog::Error(fmt::format("Can not find UI form '{}'.", serialId));
        return;
    }
    CloseUIForm(uiForm, userData);
}

void UIManager::CloseUIForm(const engine::Handle<UIForm>& uiForm, const UserData& userData) {
    if (!uiForm) {
        FrameworkLog::Error("UI form is invalid.");
        return;
    }
    UIGroup* group = FindGroup(uiForm->UIGroupName());
    // The form leaves the group before OnClose runs, so a second close from within that step ends
    // in this error and does not queue the form twice.
    if (!group || !group->RemoveUIForm(uiForm)) {
        FrameworkLog::Error(fmt::format("Can not find UI form info for serial id '{}', UI form asset name is '{}'.",
                                        uiForm->SerialId(), uiForm->UIFormAssetName()));
        return;
    }
    uiForm->OnClose(false, userData);
    group->Refresh();
    // The instance is kept beside the form so that its pool entry can still be found if the form
    // is destroyed before the queue is recycled.
    recycleQueue_.push_back({uiForm, engine::Handle<engine::SceneObject>::From(&uiForm->sceneObject())});
    auto complete = std::make_shared<CloseUIFormCompleteEventArgs>();
    complete->SerialId = uiForm->SerialId();
    complete->UIFormAssetName = uiForm->UIFormAssetName();
    complete->UIGroupName = uiForm->UIGroupName();
    complete->UserData = userData;
    Raise(std::move(complete));
}

void UIManager::ReleaseUI(const engine::Handle<UIForm>& uiForm) {
    // A form just closed still counts as in use in the pool, which would refuse to release it, so
    // the queue has to be recycled first.
    RecycleQueuedForms();
    if (uiForm) instancePool_.ReleaseObject(engine::Handle<engine::SceneObject>::From(&uiForm->sceneObject()));
}

void UIManager::Update(float elapseSeconds, float realElapseSeconds) {
    // Recycling comes before the group updates, so a form closed during those updates normally
    // waits in the queue until the next call.
    RecycleQueuedForms();
    for (const auto& group : groups_) group->Update(elapseSeconds, realElapseSeconds);
}

void UIManager::ReleaseAllUnused() {
    RecycleQueuedForms();
    instancePool_.ReleaseAllUnused();
}

void UIManager::RecycleQueuedForms() {
    while (!recycleQueue_.empty()) {
        // The item leaves the queue before OnRecycle runs, so a nested call does not handle it
        // twice, and the loop picks up forms that step closes. Unspawn comes after, so the
        // instance cannot be reused during its own recycle step, and it runs even when the form is
        // gone.
        const Recycling recycling = std::move(recycleQueue_.front());
        recycleQueue_.pop_front();
        if (recycling.uiForm) recycling.uiForm->OnRecycle();
        instancePool_.Unspawn(recycling.instance);
    }
}

}  // namespace framework
