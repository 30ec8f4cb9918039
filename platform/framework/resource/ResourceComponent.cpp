/*
 * Creates the resource manager and connects it to the scene: the editor mode comes from the base
 * component, the update settings from the scene's fields.
 */
#include "platform/framework/resource/ResourceComponent.h"

#include "platform/framework/components/BaseComponent.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace framework {

ResourceComponent::ResourceComponent() : manager_(std::make_unique<ResourceManager>()) {
    // The base component is looked up at each call, not once here; while there is none the answer
    // is false.
    manager_->SetEditorResourceModeQuery([] {
        const auto base = GetFrameworkComponent<BaseComponent>();
        return base && base->EditorResourceMode();
    });
}

void ResourceComponent::ReadEditorFields(const SceneFields& fields) {
    // Each local starts from the manager's current value, so a field that Read leaves untouched is
    // set back unchanged.
    std::string prefix = manager_->UpdatePrefixUri();
    fields.Read("m_UpdatePrefixUri", prefix);
    manager_->SetUpdatePrefixUri(prefix);
    int retryCount = manager_->UpdateRetryCount();
    fields.Read("m_UpdateRetryCount", retryCount);
    manager_->SetUpdateRetryCount(retryCount);
}

}  // namespace framework
