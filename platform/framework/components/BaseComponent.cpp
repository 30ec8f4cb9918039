/*
 * Takes the editor resource mode from the scene's fields, under the member's own name.
 */
#include "platform/framework/components/BaseComponent.h"

#include "platform/framework/scenefile/SceneFields.h"

namespace framework {

void BaseComponent::ReadEditorFields(const SceneFields& fields) { fields.Read("m_EditorResourceMode", m_EditorResourceMode); }

}  // namespace framework
