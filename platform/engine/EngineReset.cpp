/*
 * Tears down the scenes first and only then clears the engine's shared registries and queues, so
 * that whatever OnDisable and OnDestroy handlers schedule during the unloading is dropped as well.
 * The clock and the remaining global settings are restarted last.
 */
#include "platform/engine/EngineReset.h"

#include "platform/engine/AndroidBridge.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/Input.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Quality.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/ComponentRegistry.h"
#include "platform/engine/detail/DestroyQueue.h"
#include "platform/engine/detail/RoutineScheduler.h"
#include "platform/engine/detail/SceneList.h"
#include "platform/engine/detail/TimedCalls.h"

namespace engine {

void ResetEngine() {
    auto& scenes = detail::Scenes();
    SceneManager::UnloadAll();
    // The kept scene is moved out of the shared list before it unloads, so the list no longer
    // holds it while its handlers run.
    if (auto kept = std::move(scenes.kept)) kept->Unload();
    scenes = detail::SceneList{};
    detail::RoutineScheduler::Instance().Clear();
    detail::TimedCalls::Instance().Clear();
    detail::ComponentRegistry::Instance().Clear();
    detail::DestroyQueue::Instance().Clear();
    Time::Restart(std::make_shared<SteadyFrameClock>());
    LayerMask::ResetLayers();
    Screen::Reset();
    QualitySettings::Reset();
    Input::Reset();
    AndroidBridge::Reset();
    Application::ClearQuitRequest();
    Application::ClearRestartRequest();
}

}  // namespace engine
