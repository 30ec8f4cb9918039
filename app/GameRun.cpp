/*
 * Runs the game from set-up to exit code. Process-wide settings, service hooks and scene types are
 * put in place first, then the launch scene is loaded, and one loop feeds recorded gestures and
 * steps the frame driver. Teardown follows the loop whether the frame count, a quit request or a
 * signal ended it.
 */
#include "app/GameRun.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/InputScript.h"
#include "app/QuitSignals.h"
#include "park/scene/ParkSceneTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/script/ScriptEnv.h"
#include "platform/framework/components/BaseComponent.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/settings/SettingsStore.h"
#include "presentation/input/PhysicsWorldRayCast.h"
#include "presentation/scene/PresentationSceneTypes.h"
#include "services/hooks/InstallServiceHooks.h"
#include "startup/launch/LaunchTypes.h"

namespace app {

int RunGame(const AppOptions& options) {
    engine::ApplicationInfo info;
    info.persistentDataPath = options.dataFolder;
    info.dataPath = options.gameFolder;
    engine::Application::Configure(info);
    constexpr std::size_t kMegabyte = 1024 * 1024;
    // The count is capped before the multiplication, because a huge one would otherwise wrap round
    // to a small limit. The default of 1024 megabytes becomes 1073741824 bytes.
    script::ScriptEnv::SetDefaultLimits(
        {options.scriptCallSeconds, std::min(options.scriptHeapMegabytes, SIZE_MAX / kMegabyte) * kMegabyte});
    sdk::RemoteConfigService::Instance().serverUrl = options.remoteConfigUrl;
    Ridgefell::InstallServiceHooks();
    Ridgefell::RegisterLaunchTypes();
    Ridgefell::RegisterParkSceneTypes();
    Ridgefell::RegisterPresentationSceneTypes();
    Ridgefell::InstallPhysicsWorldRayCast();
    // The gesture script is read before the scene, so a bad one ends the run with nothing loaded.
    std::optional<InputScript> gestures;
    if (!options.inputScript.empty()) {
        std::string error;
        gestures = InputScript::Load(options.inputScript, error);
        if (!gestures) {
            engine::Log::Error("ridgefell: " + error);
            return 1;
        }
    }

    const auto scene = framework::SceneFile::Load(kLaunchScene);
    if (!scene) return 1;
    if (options.editorResourceMode)
        if (const auto base = framework::GetFrameworkComponent<framework::BaseComponent>())
            base->SetEditorResourceMode(true);

    // Declared ahead of the loop and destroyed on return, so the handlers also cover the unloading
    // below.
    const QuitSignals quitSignals;
    engine::FrameDriver driver;
    int frame = 0;
    // `frame` counts completed frames and is also the zero-based number given to Replay: a limit
    // of 600 runs frames 0 to 599. A quit requested during a step takes effect before the next
    // one.
    while ((options.frames == 0 || frame < options.frames) && !engine::Application::QuitRequested()) {
        if (gestures) gestures->Replay(frame);
        driver.Step(options.frameSeconds);
        ++frame;
    }
    // The scenes the scripts loaded (the park) first, the launch scene last.
    while (engine::SceneManager::sceneCount() > 0)
        engine::SceneManager::UnloadScene(engine::SceneManager::GetSceneAt(engine::SceneManager::sceneCount() - 1));
    engine::SettingsStore::CloseShared();
    engine::Log::Info("ridgefell: ran " + std::to_string(frame) + " frames");
    // Checked after the teardown, so a failed run still unloads its scenes and closes the
    // settings.
    if (engine::Application::Failed()) {
        engine::Log::Error("ridgefell: failed: " + engine::Application::FailureReason());
        return 1;
    }
    return 0;
}

}  // namespace app
