#pragma once
// The cloud save transfer: uploads the legacy SQLite save file to the save service, downloads
// the player's file and puts it in place of the legacy file, and asks when the player last
// uploaded. It also restarts the application so that a replaced file is read afresh, and keeps
// an idle watch. It lives on a scene object kept across scene loads.
//
// Each upload and download ends in exactly one call of its completion or its failure action
// (a failure is logged with its reason); the record query always answers once. The file is
// copied or replaced only after the current save store has closed, which the settings store
// and the cache store cannot do: with either one current, both sequences fail at that step.

#include <functional>
#include <string>

#include "persistence/cloud/WebRequest.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Handle.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace Ridgefell {

class SaveFileProcesser : public engine::Component, public framework::EditorFields {
public:
    using Action = std::function<void()>;
    using RecordCallback = std::function<void(const std::string& record)>;

    // The component, set when it is created.
    static inline engine::Handle<SaveFileProcesser> Instance;

    std::string uploadUrl;
    std::string uploadReport;
    std::string downloadUrl;
    std::string recordUrl;
    // Idle-watch period in seconds.
    float maxTimeOffset = 6;
    // Run the idle watch also where the platform is not a mobile one.
    bool IsEditorOpen = true;
    // Send the "debug" header with the requests to the service.
    bool isDebug = true;

    SaveFileProcesser();
    // The public fields above (not Instance), as the scene file sets them.
    void ReadEditorFields(const framework::SceneFields& fields) override;

    void Upload(const std::string& id, Action complete, Action failure);
    void Download(const std::string& id, Action complete, Action failure);
    // `callBack` receives the time of the last upload in milliseconds, minus the magnitude of
    // the service's code when it is not 0, or "-1000" when the query failed.
    void GetUploadRecord(const std::string& id, RecordCallback callBack);
    void RestartApp();

    void OpenCheck();
    void CloseCheck();
    // The idle watch's state: the frame time of the last touch (or start) it saw, and whether it runs.
    float LasterTime() const { return lasterTime; }
    bool IsOpenCheck() const { return isOpenCheck; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    WebRequest::Parameters Query(const std::string& id) const;
    WebRequest::Parameters ServiceHeader() const;
    void OnSceneLoaded(const engine::SceneLoaded& loaded);

    float lasterTime = 0;
    bool isOpenCheck = false;
    std::string _PackageName;
    WebRequest::Parameters _DebugHeader{{"debug", "true"}};
    bool _GameFirstLaunch = true;
    engine::ListenerId sceneLoadedListener_;
};

}  // namespace Ridgefell
