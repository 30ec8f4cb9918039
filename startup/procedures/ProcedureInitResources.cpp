/*
 * The check runs as a chain of callbacks: the remote answer leads to OnResourceConfig, that to an
 * address, and the address to a web request with its success or failure handler. The chain never
 * changes the procedure itself; it records its outcome in two flags, which OnUpdate polls. An
 * empty address stands for "nothing to ask" and ends the chain early. Each way through must set
 * checkVersionComplete, or the start-up would wait here for good.
 */
#include "startup/procedures/ProcedureInitResources.h"

#include <algorithm>
#include <fmt/format.h>

#include "foundations/text/WhiteSpace.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/framework/JsonMapperHelper.h"
#include "services/remoteconfig/AppServer.h"
#include "services/remoteconfig/RemoteConfigHelper.h"
#include "services/remoteconfig/RemoteResourceConfig.h"
#include "startup/download/DownloadManager.h"
#include "startup/download/LoadingProgress.h"
#include "startup/entry/GameEntry.h"
#include "startup/procedures/ProcedureConst.h"
#include "startup/procedures/VersionInfo.h"

namespace Ridgefell {
namespace {

const std::string kUpdateResourcesProcedure = "Ridgefell::ProcedureUpdateResources";
const std::string kLaunchTsEnvProcedure = "Ridgefell::ProcedureLaunchTsEnv";

std::string Replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

}  // namespace

void ProcedureInitResources::OnEnter(framework::ProcedureMachine& owner) {
    ProcedureBase::OnEnter(owner);
    engine::Log::Error("---------------- ProcedureInitResources ................");
    // Subscribed before the remote value is asked for, since its answer may start the web request
    // and the handlers must be in place by then.
    webRequests_.Subscribe(
        [this](const framework::WebRequestSuccessEventArgs& args) { OnVersionInfoReceived(args.WebResponseBytes); },
        [this](const framework::WebRequestFailureEventArgs& args) { OnVersionInfoFailed(args.ErrorMessage); });
    if (GameEntry::Resource()) GameEntry::Resource()->CheckResources(nullptr, true);
    PrintLoadingProgress("check", 0.0f, "-");

    // Set before GetValue so that even an immediate answer finds it. The callback captures no bare
    // pointer to the procedure: once awaiting_ is reset, lock() yields nothing and the answer is
    // dropped.
    awaiting_ = std::make_shared<ProcedureInitResources*>(this);
    const std::string key = Demo1::Runtime::RemoteConfigHelper::GetResourceJsonKey();
    Demo1::Runtime::AppServer::Instance().GetValue(
        key, [weak = std::weak_ptr<ProcedureInitResources*>(awaiting_), key](const std::string& value) {
            if (const auto procedure = weak.lock()) (*procedure)->OnResourceConfig(key, value);
        });
}

void ProcedureInitResources::OnResourceConfig(const std::string& key, const std::string& value) {
    // A second answer would now be dropped. The caller's locked copy keeps the shared pointer
    // alive until this call returns.
    awaiting_.reset();
    // Text that is not a record counts as no value.
    const auto config = Demo1::Runtime::RemoteResourceConfig::FromJson(value);
    if (!config) {
        engine::Log::Error("读取资源配置失败 key = " + key);
        return OnCheckResourceConfigComplete("");
    }
    const auto abInfo = GameEntry::Resource() ? GameEntry::Resource()->GetABInfo() : nullptr;
    if (!abInfo) {
        engine::Log::Info("读取版本AB信息失败");
        return OnCheckResourceConfigComplete("");
    }
    // Any difference counts, a lower remote version as much as a higher one.
    if (abInfo->InternalResourceVersion == config->ResourceVersion) {
        engine::Log::Info("资源版本号一致");
        return OnCheckResourceConfigComplete("");
    }
    const std::string& version = engine::Application::version();
    // Version 1.2.3 with resource version 45 and tag "B" gives "_1_2_3_45B"; without a tag it
    // gives "_1_2_3_45".
    const std::string suffix = fmt::format("_{0}_{1}{2}", Replaced(version, '.', '_'), config->ResourceVersion,
                                           GameEntry::Setting()->GetString(ProcedureConst::UserTestTagKey, ""));
    std::string address;
    // The pattern is data from the build information, so it can only be checked at run time. It
    // may use {0} for the application version and {1} for the suffix; a malformed one leaves the
    // address empty, which ends the check without a request.
    try {
        address = fmt::format(fmt::runtime(GameEntry::BuiltinData()->BuildInfo()->CheckVersionUrl), version, suffix);
    } catch (const fmt::format_error& error) {
        engine::Log::Error(std::string("The version-check address of the build information is not a format: ") +
                           error.what());
    }
    OnCheckResourceConfigComplete(address);
}

void ProcedureInitResources::OnCheckResourceConfigComplete(const std::string& address) {
    engine::Log::Error("Check Version Url -> " + address);
    // With a blank address or a refused request there is no answer to wait for, so the check is
    // completed here; otherwise the flag is left to the two web handlers.
    if (WhiteSpace::IsBlank(address) || !webRequests_.Request(address)) checkVersionComplete = true;
}

void ProcedureInitResources::OnVersionInfoReceived(const std::vector<std::uint8_t>& bytes) {
    engine::Log::Error("请求版本文件成功");
    const std::string text(bytes.begin(), bytes.end());
    const auto versionInfo = framework::JsonMapperHelper::ToObject<VersionInfo>(text, "the version record");
    if (!versionInfo) {
        engine::Log::Error("Runtime ----------------> Parse VersionInfo failure.");
        checkVersionComplete = true;
        return;
    }
    // Used untested because a request is made only after OnResourceConfig got the local version
    // information from this component.
    const auto& resource = *GameEntry::Resource();
    const auto* buildInfo = GameEntry::BuiltinData()->BuildInfo();
    engine::Log::Info(fmt::format(
        "Runtime ----------------> Latest game version is '{0} ({1})', local game version is '{2} ({3})'.",
        versionInfo->LatestGameVersion, versionInfo->InternalGameVersion, engine::Application::version(),
        buildInfo->InternalGameVersion));
    // Backslashes become slashes, so "a\b" is passed on as "a/b".
    GameEntry::Resource()->SetUpdatePrefixUri(Replaced(versionInfo->UpdatePrefixUri, '\\', '/'));
    // Every result other than NeedUpdate leads to the script launch.
    needUpdateVersion =
        resource.CheckVersionList(versionInfo->InternalResourceVersion) == framework::CheckVersionListResult::NeedUpdate;
    // The manager gets a copy of its own, as the record here ends with this call; it gets one even
    // when no update is needed.
    if (const auto manager = DownloadManager::Instance())
        manager->SetUpdateInfo(std::make_shared<VersionInfo>(*versionInfo));
    engine::Log::Error(needUpdateVersion ? "需要更新资源" : "不需要更新资源");
    checkVersionComplete = true;
}

// needUpdateVersion is left untouched, so a failed request does not by itself bring about an
// update.
void ProcedureInitResources::OnVersionInfoFailed(const std::string& errorMessage) {
    checkVersionComplete = true;
    engine::Log::Error("请求版本文件失败:" + errorMessage);
}

void ProcedureInitResources::OnUpdate(framework::ProcedureMachine& owner, float elapseSeconds,
                                      float realElapseSeconds) {
    ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (!checkVersionComplete) return;
    PrintLoadingProgress("check", 1.0f, needUpdateVersion ? "update" : "up to date");
    ChangeState(owner, needUpdateVersion ? kUpdateResourcesProcedure : kLaunchTsEnvProcedure);
}

void ProcedureInitResources::OnLeave(framework::ProcedureMachine& owner, bool isShutdown) {
    ProcedureBase::OnLeave(owner, isShutdown);
    // Makes a remote answer that is still due find an expired reference.
    awaiting_.reset();
    webRequests_.Unsubscribe();
}

}  // namespace Ridgefell
