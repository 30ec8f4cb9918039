#pragma once
// The application's built-in data: the build information and the localisation component's
// default dictionary, both text assets set in the editor.

#include <memory>
#include <optional>

#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "startup/entry/BuildInfo.h"

namespace Ridgefell {

class BuiltinDataComponent : public framework::FrameworkComponent, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // Null until InitBuildInfo has read it.
    const MyCommon::BuildInfo* BuildInfo() const { return m_BuildInfo ? &*m_BuildInfo : nullptr; }
    const std::shared_ptr<const framework::AssetDocument>& UpdateResourceFormTemplate() const {
        return m_UpdateResourceFormTemplate;
    }

    void InitBuildInfo();
    void InitDefaultDictionary();

private:
    std::shared_ptr<const framework::TextAsset> m_BuildInfoTextAsset;
    std::shared_ptr<const framework::TextAsset> m_DefaultDictionaryTextAsset;
    std::shared_ptr<const framework::AssetDocument> m_UpdateResourceFormTemplate;
    std::optional<MyCommon::BuildInfo> m_BuildInfo;
};

}  // namespace Ridgefell
