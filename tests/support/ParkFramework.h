#pragma once
// The framework a park test runs on: the application's folders under `data` (persistent data in
// its "persistent" folder), the park's scene types, and a kept "GameFramework" object with
// resources in editor mode and an object pool, whose pool component is returned.

#include <filesystem>

#include "park/scene/ParkSceneTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/components/BaseComponent.h"
#include "platform/framework/components/ResourceComponent.h"
#include "platform/framework/objectpool/ObjectPoolComponent.h"

namespace engine_test {

inline engine::Handle<framework::ObjectPoolComponent> MakeParkFramework(const std::filesystem::path& data) {
    engine::ApplicationInfo app;
    app.dataPath = data.string();
    app.persistentDataPath = (data / "persistent").string();
    engine::Application::Configure(app);
    Ridgefell::RegisterParkSceneTypes();
    auto framework = engine::SceneObject::Create("GameFramework");
    framework->AddComponent<framework::BaseComponent>()->SetEditorResourceMode(true);
    framework->AddComponent<framework::ResourceComponent>();
    auto pools = framework->AddComponent<framework::ObjectPoolComponent>();
    engine::DontDestroyOnLoad(*framework);
    return pools;
}

}  // namespace engine_test
