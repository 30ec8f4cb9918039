#include "platform/framework/ui/UIManager.h"

#include <fmt/format.h>

#include "platform/engine/Lifetime.h"
#include "platform/framework/FrameworkLog.h"
#include "platform/framework/scenefile/SceneFile.h"

namespace framework {
namespace {

// The asset type of form assets, as of every template of scene objects.
constexpr const char* kUIFormAssetType = "Prefab";

}  // namespace

UIManager::UIManager(engine::Handle<engine::SceneObject> root)
    : root_(std::move(root)), instancePool_([this](const Asset& asset) {
          if (const auto resource = Resource()) resource->UnloadAsset(asset);
      }) {}

bool UIManager::AddUIGroup(const std::string& uiGroupName) {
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
    groups_.push_back(std::make_unique<UIGroup>(uiGroupName, holder));
    return true;
}

bool UIManager::HasUIGroup(const std::string& uiGroupName) const { return GetUIGroup(uiGroupName) != nullptr; }

const UIGroup* UIManager::GetUIGroup(const std::string& uiGroupName) const {
    for (const auto& group : groups_)
        if (group->Name() == uiGroupName) return group.get();
    return nullptr;
}

UIGroup* UIManager::FindGroup(const std::string& uiGroupName) { return const_cast<UIGroup*>(GetUIGroup(uiGroupName)); }

engine::Handle<ResourceComponent> UIManager::Resource() {
    if (!resource_) resource_ = GetFrameworkComponent<ResourceComponent>();
    return resource_;
}

int UIManager::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, UserData userData) {
    if (uiFormAssetName.empty()) {
        FrameworkLog::Error("UI form asset name is invalid.");
        return 0;
    }
    UIGroup* group = FindGroup(uiGroupName);
    if (!group) {
        FrameworkLog::Error(fmt::format("UI group '{}' is not exist.", uiGroupName));
        return 0;
    }
    if (const auto instance = instancePool_.Spawn(uiFormAssetName)) {
        const int serialId = ++serial_;
        OpenInstance(serialId, uiFormAssetName, *group, instance, false, userData);
        return serialId;
    }
    const auto resource = Resource();
    if (!resource) {
        FrameworkLog::Error(fmt::format("Can not open UI form '{}' without a resource component.", uiFormAssetName));
        return 0;
    }
    const int serialId = ++serial_;
    uiFormsBeingLoaded_.insert(serialId);
    const auto request = std::make_shared<const OpenRequest>(OpenRequest{serialId, uiGroupName, std::move(userData)});
    LoadAssetCallbacks callbacks;
    callbacks.LoadAssetSuccessCallback = [self = weak_from_this(), request](const std::string& assetName,
                                                                            const Asset& asset, float, const UserData&) {
        if (const auto manager = self.lock()) manager->OnLoadSuccess(assetName, asset, *request);
    };
    callbacks.LoadAssetFailureCallback = [self = weak_from_this(), request](const std::string& assetName,
                                                                            LoadResourceStatus, const std::string& message,
                                                                            const UserData&) {
        if (const auto manager = self.lock()) manager->OnLoadFailure(assetName, message, *request);
    };
    resource->LoadAsset(uiFormAssetName, kUIFormAssetType, std::move(callbacks));
    return serialId;
}

bool UIManager::IsLoadingUIForm(int serialId) const { return uiFormsBeingLoaded_.contains(serialId); }

engine::Handle<UIForm> UIManager::GetUIForm(int serialId) const {
    for (const auto& group : groups_)
        if (auto uiForm = group->GetUIForm(serialId)) return uiForm;
    return {};
}

bool UIManager::TakePendingLoad(int serialId) {
    if (uiFormsToReleaseOnLoad_.erase(serialId) > 0) return false;
    uiFormsBeingLoaded_.erase(serialId);
    return true;
}

void UIManager::OnLoadSuccess(const std::string& uiFormAssetName, const Asset& asset, const OpenRequest& request) {
    const auto release = [&] {
        if (const auto resource = Resource()) resource->UnloadAsset(asset);
    };
    if (!TakePendingLoad(request.serialId)) return release();
    UIGroup* group = FindGroup(request.uiGroupName);
    const auto holder = group ? group->Holder() : engine::Handle<engine::SceneObject>();
    const auto instance = holder ? SceneFile::Instantiate(*asset, &holder->transform()) : engine::Handle<engine::SceneObject>();
    if (!instance) {
        FrameworkLog::Error(fmt::format("Open UI form failure, asset name '{}', error message '{}'.", uiFormAssetName,
                                        holder ? "the asset is no scene object" : "its UI group is gone"));
        return release();
    }
    instancePool_.Register(uiFormAssetName, asset, instance);
    OpenInstance(request.serialId, uiFormAssetName, *group, instance, true, request.userData);
}

void UIManager::OnLoadFailure(const std::string& uiFormAssetName, const std::string& errorMessage,
                              const OpenRequest& request) {
    if (!TakePendingLoad(request.serialId)) return;
    FrameworkLog::Error(
        fmt::format("Open UI form failure, asset name '{}', error message '{}'.", uiFormAssetName, errorMessage));
}

void UIManager::OpenInstance(int serialId, const std::string& uiFormAssetName, UIGroup& group,
                             const engine::Handle<engine::SceneObject>& instance, bool isNewInstance,
                             const UserData& userData) {
    // A kept instance may come back in another group.
    if (const auto holder = group.Holder(); holder && !isNewInstance)
        instance->transform().SetParent(&holder->transform(), false);
    auto uiForm = instance->GetComponent<UIForm>();
    if (!uiForm) uiForm = instance->AddComponent<UIForm>();
    uiForm->OnInit(serialId, uiFormAssetName, group.Name(), isNewInstance, userData);
    group.AddUIForm(uiForm);
    uiForm->OnOpen(userData);
}

void UIManager::CloseUIForm(int serialId, const UserData& userData) {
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
    if (!group || !group->RemoveUIForm(uiForm)) {
        FrameworkLog::Error(fmt::format("Can not find UI form info for serial id '{}', UI form asset name is '{}'.",
                                        uiForm->SerialId(), uiForm->UIFormAssetName()));
        return;
    }
    uiForm->OnClose(false, userData);
    recycleQueue_.push_back({uiForm, engine::Handle<engine::SceneObject>::From(&uiForm->sceneObject())});
}

void UIManager::ReleaseUI(const engine::Handle<UIForm>& uiForm) {
    RecycleQueuedForms();
    if (uiForm) instancePool_.ReleaseObject(engine::Handle<engine::SceneObject>::From(&uiForm->sceneObject()));
}

void UIManager::RecycleQueuedForms() {
    while (!recycleQueue_.empty()) {
        const Recycling recycling = std::move(recycleQueue_.front());
        recycleQueue_.pop_front();
        if (recycling.uiForm) recycling.uiForm->OnRecycle();
        instancePool_.Unspawn(recycling.instance);
    }
}

}  // namespace framework
