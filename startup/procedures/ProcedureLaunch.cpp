/*
 * The launch steps run one after another within OnEnter, and the first update moves on. The A/B
 * tag passes through the settings, where later procedures read it to name the base archive and the
 * version-check address. The debug file takes effect only when its password matches, and then sets
 * process-wide switches. A step whose configuration or component is missing is skipped, while a
 * next procedure that does not exist fails the run.
 */
#include "startup/procedures/ProcedureLaunch.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include "foundations/text/WhiteSpace.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/framework/JsonMapperHelper.h"
#include "platform/io/WholeFile.h"
#include "platform/sdk/DesignEventSdk.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "presentation/localization/LocalizationRead.h"
#include "services/analytics/VoAnalytics.h"
#include "services/segmentation/UserCategoryManager.h"
#include "startup/entry/GameEntry.h"
#include "startup/resource/ABTestSO.h"
#include "startup/procedures/DebugConfig.h"
#include "startup/procedures/DebugPassword.h"
#include "startup/procedures/ProcedureConst.h"

namespace Ridgefell {

// A member that is missing or null has no value; any other kind than text fails the read.
void from_json(const nlohmann::json& json, ProcedureLaunch::DebugConfigFile& file) {
    // For example, "debug": null leaves the field without a value, while "debug": true throws,
    // because get<std::string> accepts text only. On JSON that is not an object, find returns
    // end(), so no field gets a value.
    const auto read = [&](const char* name, std::optional<std::string>& field) {
        const auto member = json.find(name);
        if (member != json.end() && !member->is_null()) field = member->get<std::string>();
    };
    read("password", file.password);
    read("language", file.language);
    read("debug", file.debug);
    read("testAdId", file.testAdId);
    read("country_code", file.country_code);
}

namespace {

const std::string kUnzipBaseFileProcedure = "Ridgefell::ProcedureUnzipBaseFile";
const std::string kLaunchTsEnvProcedure = "Ridgefell::ProcedureLaunchTsEnv";

// Equal texts, compared in time that does not depend on where they differ; an empty password
// never matches.
bool PasswordMatches(const std::optional<std::string>& given, const std::string& expected) {
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // texts.
    return given && !expected.empty() && given->size() == expected.size() &&
           CRYPTO_memcmp(given->data(), expected.data(), expected.size()) == 0;
}

}  // namespace

// If the build's password is empty, the debug file has no effect, since PasswordMatches refuses an
// empty one.
ProcedureLaunch::ProcedureLaunch() : debugPassword(BuildSettings::kDebugPassword) {}

void ProcedureLaunch::OnEnter(framework::ProcedureMachine& owner) {
    ProcedureBase::OnEnter(owner);
    engine::Log::Error("---------------- ProcedureLaunch ................");
    InitABTag();
    InitDebug();
    InitSDK();
    VoPrefs::Init();
    if (const auto& segmentation = UserCategoryManager::_Instantiate()) {
        segmentation->Init();
    } else {
        engine::Log::Error("UserCategoryManager is missing from the launch scene; segmentation is not started.");
    }
    VoAnalytics::LogEvent("EnterGame", "Load", "EnterGame");
}

void ProcedureLaunch::OnUpdate(framework::ProcedureMachine& owner, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    // A missing base component counts as not being in editor resource mode, so the base archive is
    // then unpacked.
    const bool editorResourceMode = GameEntry::Base() && GameEntry::Base()->EditorResourceMode();
    const std::string& next = editorResourceMode ? kLaunchTsEnvProcedure : kUnzipBaseFileProcedure;
    // A start-up that cannot hand over never reaches the scripts: the run has failed.
    if (!owner.HasState(next))
        engine::Application::Fail("the start-up cannot go on: procedure '" + next + "' does not exist");
    ChangeState(owner, next);
}

// The preferences opened in OnEnter are closed here rather than on leaving, so they stay open for
// the procedures that follow.
void ProcedureLaunch::OnDestroy(framework::ProcedureMachine& owner) {
    ProcedureBase::OnDestroy(owner);
    VoPrefs::UnInit();
}

// A tag is drawn once and then kept from launch to launch. It is dropped when testing is off, when
// the list is empty or, with Clear set, when the application version has changed. The settings
// component must be checked before the first ClearABTag, which uses it untested.
void ProcedureLaunch::InitABTag() {
    const auto abTest = ABTestSO::LoadBuiltin();
    if (!abTest) {
        engine::Log::Error("未找到ABTest配置文件ABTestSO");
        return;
    }
    if (!GameEntry::Setting()) {
        engine::Log::Error("The settings component is missing from the launch scene; the A/B tag is not assigned.");
        return;
    }
    if (!abTest->Enable) {
        ClearABTag();
        return;
    }
    if (abTest->Tags.empty()) {
        engine::Log::Warning("ABTestSO is enabled but lists no tags; A/B testing is treated as disabled.");
        ClearABTag();
        return;
    }
    auto& setting = *GameEntry::Setting();
    const std::string& version = engine::Application::version();
    // With "B" stored under version 1.0 and 1.1 running, Clear empties the tag and a new one is
    // drawn below; without Clear the player stays in "B".
    if (abTest->Clear && setting.GetString(ProcedureConst::UserTestTagVersionKey, "") != version) ClearABTag();

    const std::string tag = setting.GetString(ProcedureConst::UserTestTagKey, "");
    if (!WhiteSpace::IsBlank(tag)) {
        engine::Log::Error("用户当前分类为 " + tag);
        return;
    }
    // The indexing relies on Range leaving out its upper bound: with two tags the index must be 0
    // or 1.
    const auto index = engine::Random::Range(0, static_cast<int>(abTest->Tags.size()));
    const std::string& newTag = abTest->Tags[static_cast<std::size_t>(index)];
    setting.SetString(ProcedureConst::UserTestTagKey, newTag);
    // Stored along with the tag, so that a later launch can tell which version the draw belongs
    // to.
    setting.SetString(ProcedureConst::UserTestTagVersionKey, version);
    setting.Save();
    engine::Log::Error("用户在" + version + " 被分类到 " + newTag);
}

// Empty texts read the same as the defaults used for these keys, so a cleared tag behaves like one
// never assigned.
void ProcedureLaunch::ClearABTag() {
    auto& setting = *GameEntry::Setting();
    setting.SetString(ProcedureConst::UserTestTagKey, "");
    setting.SetString(ProcedureConst::UserTestTagVersionKey, "");
    setting.Save();
}

// An absent file is the normal case and passes silently, and so does a wrong password; text that
// cannot be parsed is logged. In all three cases the switches keep their values.
void ProcedureLaunch::InitDebug() {
    const auto path = std::filesystem::path(engine::Application::persistentDataPath()) / debugConfigFileName;
    const auto text = engine::WholeFile::ReadIfPresent(path.string(), engine::FileKind::Config);
    if (!text) return;
    const auto file = framework::JsonMapperHelper::ToObject<DebugConfigFile>(*text);
    if (!file) {
        engine::Log::Warning("The debug configuration file '" + path.string() + "' is not a valid JSON record; it is ignored.");
        return;
    }
    if (!PasswordMatches(file->password, debugPassword)) return;

    // An empty language or "NONE" leaves the current language setting alone.
    if (file->language && !file->language->empty() && *file->language != "NONE")
        LocalizationRead::languageInEditorStr = *file->language;
    // Only the exact text "enabled" turns a switch on; "true", "Enabled" or a missing member turns
    // it off.
    DebugConfig::EnableDebugByDebugConfigFile = file->debug == "enabled";
    DebugConfig::UseTestAdID = file->testAdId == "enabled";
    // Assigned even when the file names no country, which removes a code set earlier.
    DebugConfig::CountryCode = file->country_code;
}

void ProcedureLaunch::InitSDK() {
    sdk::SocialNetworkSdk::Init();
    sdk::DesignEventSdk::Initialize();
}

}  // namespace Ridgefell
