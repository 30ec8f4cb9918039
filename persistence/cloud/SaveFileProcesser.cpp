/*
 * Sets up the cloud save component, answers the upload record query and runs the idle watch. Awake
 * registers the instance, keeps it across scene loads, subscribes to scene loading and starts the
 * watch, which Update then checks every frame. The addresses get defaults in the constructor, and
 * the editor fields can replace them. Query and ServiceHeader build the request parts that the
 * transfers share with the record query.
 */
#include "persistence/cloud/SaveFileProcesser.h"

#include <cmath>

#include "persistence/cloud/SaveServiceAddress.h"
#include "persistence/cloud/SaveServiceReply.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {
namespace {

bool OnMobilePlatform() {
    const std::string& platform = engine::Application::platform();
    return platform == "Android" || platform == "iOS";
}

}  // namespace

SaveFileProcesser::SaveFileProcesser()
    : uploadUrl(SaveServiceAddress::Base() + "/v1/upload"),
      uploadReport(SaveServiceAddress::Base() + "/v1/upload/complete"),
      downloadUrl(SaveServiceAddress::Base() + "/v1/download"),
      recordUrl(SaveServiceAddress::Base() + "/v1/get_info") {}

void SaveFileProcesser::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("uploadUrl", uploadUrl);
    fields.Read("uploadReport", uploadReport);
    fields.Read("downloadUrl", downloadUrl);
    fields.Read("recordUrl", recordUrl);
    fields.Read("maxTimeOffset", maxTimeOffset);
    fields.Read("IsEditorOpen", IsEditorOpen);
    fields.Read("isDebug", isDebug);
}

void SaveFileProcesser::Awake() {
    Instance = engine::Handle<SaveFileProcesser>::From(this);
    engine::DontDestroyOnLoad(*this);
    _PackageName = engine::Application::identifier();
    // The listener captures this, so its id is kept for OnDestroy to remove it before the
    // component is gone.
    sceneLoadedListener_ =
        engine::SceneManager::sceneLoaded().AddListener([this](const engine::SceneLoaded& loaded) { OnSceneLoaded(loaded); });
    OpenCheck();
}

void SaveFileProcesser::OnDestroy() { engine::SceneManager::sceneLoaded().RemoveListener(sceneLoadedListener_); }

void SaveFileProcesser::OnSceneLoaded(const engine::SceneLoaded& loaded) {
    engine::Log::Error("OnSceneLoaded .........................................." +
                       (loaded.scene ? loaded.scene->name() : std::string()));
    _GameFirstLaunch = false;
}

WebRequest::Parameters SaveFileProcesser::Query(const std::string& id) const {
    return {{"package_name", _PackageName}, {"uid", id}};
}

WebRequest::Parameters SaveFileProcesser::ServiceHeader() const {
    // With isDebug off the requests carry no extra header.
    return isDebug ? _DebugHeader : WebRequest::Parameters{};
}

void SaveFileProcesser::GetUploadRecord(const std::string& id, RecordCallback callBack) {
    // One lambda serves both the real reply and the missing component, so the two cases go through
    // the same conversion to a record. An empty callBack is tolerated.
    auto answer = [callBack = std::move(callBack)](const std::optional<std::string>& reply) {
        const std::string record = SaveServiceReply::UploadRecord(reply);
        if (callBack) callBack(record);
    };
    engine::Handle<WebRequest> web = WebRequest::instance();
    // Answers at once, before this method returns, so the caller must be ready for its callback
    // during the call. `answer` is still whole here, as it is moved only in the Get below.
    if (!web) return answer(std::nullopt);
    web->Get(recordUrl, Query(id), ServiceHeader(), std::move(answer));
}

void SaveFileProcesser::RestartApp() { engine::Application::Restart(); }

// Restarts the idle period and switches the watch on where it is allowed. Elsewhere isOpenCheck is
// left as it is, not cleared.
void SaveFileProcesser::OpenCheck() {
    lasterTime = engine::Time::time();
    if (OnMobilePlatform() || IsEditorOpen) isOpenCheck = true;
}

void SaveFileProcesser::CloseCheck() { isOpenCheck = false; }

void SaveFileProcesser::Update() {
    if (!isOpenCheck) return;
    const float now = engine::Time::time();
    // The editor counts a left click in place of a touch. On other platforms that are not mobile
    // nothing counts, so the period simply runs out again and again.
    const bool touched = engine::Application::isEditor() ? engine::Input::GetMouseButtonDown(0)
                         : OnMobilePlatform()            ? engine::Input::touchCount() > 0
                                                         : false;
    if (touched) lasterTime = now;
    // With a period of 6 and the last touch at 10, the first frame later than 16 calls OpenCheck,
    // which sets lasterTime to now and so begins the next period.
    if (std::fabs(now - lasterTime) > maxTimeOffset) OpenCheck();
}

}  // namespace Ridgefell
