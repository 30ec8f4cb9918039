/*
 * Takes its three assets from the scene's fields, then parses two of them on request: the build
 * information into a member, the default dictionary into the localisation component.
 * ReadEditorFields must run before either Init method, which otherwise logs and returns.
 */
#include "startup/entry/BuiltinDataComponent.h"

#include "platform/framework/FrameworkLog.h"
#include "platform/framework/components/LocalizationComponent.h"
#include "platform/framework/JsonMapperHelper.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

using framework::FrameworkLog;

void BuiltinDataComponent::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("m_BuildInfoTextAsset", m_BuildInfoTextAsset);
    fields.Read("m_DefaultDictionaryTextAsset", m_DefaultDictionaryTextAsset);
    fields.Read("m_UpdateResourceFormTemplate", m_UpdateResourceFormTemplate);
}

void BuiltinDataComponent::InitBuildInfo() {
    if (!m_BuildInfoTextAsset || m_BuildInfoTextAsset->text.empty()) {
        FrameworkLog::Info("Build info can not be found or empty.");
        return;
    }
    // A failed parse leaves the optional empty, so BuildInfo() returns null even if an earlier
    // call had succeeded.
    m_BuildInfo = framework::JsonMapperHelper::ToObject<MyCommon::BuildInfo>(m_BuildInfoTextAsset->text);
    if (!m_BuildInfo) FrameworkLog::Warning("Parse build info failure.");
}

void BuiltinDataComponent::InitDefaultDictionary() {
    if (!m_DefaultDictionaryTextAsset || m_DefaultDictionaryTextAsset->text.empty()) {
        FrameworkLog::Info("Default dictionary can not be found or empty.");
        return;
    }
    const auto localization = framework::GetFrameworkComponent<framework::LocalizationComponent>();
    // The component is tested first, so a missing one gives the same warning as text that cannot
    // be parsed.
    if (!localization || !localization->ParseData(m_DefaultDictionaryTextAsset->text))
        FrameworkLog::Warning("Parse default dictionary failure.");
}

}  // namespace Ridgefell
