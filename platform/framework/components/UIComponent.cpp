#include "platform/framework/components/UIComponent.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace framework {

UIManager& UIComponent::Manager() {
    // Made on first use: the component's object is known only once it is attached.
    if (!manager_) manager_ = std::make_shared<UIManager>(engine::Handle<engine::SceneObject>::From(&sceneObject()));
    return *manager_;
}

void UIComponent::ReadEditorFields(const SceneFields& fields) {
    std::string typeName = Manager().UIGroupHelperTypeName();
    fields.Read("m_UIGroupHelperTypeName", typeName);
    Manager().SetUIGroupHelperTypeName(std::move(typeName));
}

void UIComponent::Update() { Manager().Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); }

}  // namespace framework
