#pragma once
// The framework's base component. In editor resource mode the game loads its assets straight
// from the project instead of from resource packs, so no pack is unpacked, checked or updated.

#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace framework {

class BaseComponent : public FrameworkComponent, public EditorFields {
public:
    void ReadEditorFields(const SceneFields& fields) override;

    bool EditorResourceMode() const { return m_EditorResourceMode; }
    void SetEditorResourceMode(bool on) { m_EditorResourceMode = on; }

private:
    bool m_EditorResourceMode = false;
};

}  // namespace framework
