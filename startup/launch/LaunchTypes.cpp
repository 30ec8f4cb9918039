/*
 * Fills two framework registries with the types that the launch scene and the start-up flow use.
 * The layers with a registration function of their own are called first, and the start-up types
 * are then listed here one by one. Registration has to be finished before the launch scene is
 * read. A new start-up component or procedure needs its own line here, in the registry of its
 * kind.
 */
#include "startup/launch/LaunchTypes.h"

#include "foundations/samples/Fractal.h"
#include "persistence/scene/PersistenceSceneTypes.h"
#include "platform/framework/procedure/ProcedureRegistry.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "presentation/scene/PresentationSceneTypes.h"
#include "services/scene/ServicesSceneTypes.h"
#include "startup/download/DownloadManager.h"
#include "startup/download/LoadPanel.h"
#include "startup/entry/GameEntry.h"
#include "startup/launch/Launcher.h"
#include "startup/loaders/TsDestroyHook.h"
#include "startup/loaders/TsPanel.h"
#include "startup/loaders/UiGroupHelper.h"
#include "startup/loaders/UpdateResourceForm.h"
#include "startup/procedures/ProcedureEmpty.h"
#include "startup/procedures/ProcedureInitResources.h"
#include "startup/procedures/ProcedureLaunch.h"
#include "startup/procedures/ProcedureUnzipBaseFile.h"
#include "startup/procedures/ProcedureUpdateResources.h"
#include "startup/samples/Test.h"
#include "startup/scripthost/ProcedureLaunchTsEnv.h"

namespace Ridgefell {

void RegisterLaunchTypes() {
    // These layers each list their own scene types, so a component added to one of them belongs in
    // that layer's function and not in the list below.
    framework::RegisterFrameworkSceneTypes();
    RegisterPersistenceSceneTypes();
    RegisterServicesSceneTypes();
    RegisterPresentationSceneTypes();

    using framework::SceneTypeRegistry;
    SceneTypeRegistry::Register<GameEntry>();
    SceneTypeRegistry::Register<BuiltinDataComponent>();
    SceneTypeRegistry::Register<ApplicationEventComponent>();
    SceneTypeRegistry::Register<UIFormLoader>();
    SceneTypeRegistry::Register<PanelLoader>();
    SceneTypeRegistry::Register<TsPanel>();
    SceneTypeRegistry::Register<TsDestroyHook>();
    SceneTypeRegistry::Register<UiGroupHelper>();
    SceneTypeRegistry::Register<UpdateResourceForm>();
    SceneTypeRegistry::Register<Demo1::Runtime::Launcher>();
    SceneTypeRegistry::Register<DownloadManager>();
    SceneTypeRegistry::Register<LoadPanel>();
    SceneTypeRegistry::Register<Fractal>();
    SceneTypeRegistry::Register<Test>();

    // Procedures go to a registry apart from the scene types, so listing one among the components
    // above would not register it as a procedure.
    framework::ProcedureRegistry::Register<ProcedureLaunch>();
    framework::ProcedureRegistry::Register<ProcedureEmpty>();
    framework::ProcedureRegistry::Register<ProcedureUnzipBaseFile>();
    framework::ProcedureRegistry::Register<ProcedureInitResources>();
    framework::ProcedureRegistry::Register<ProcedureUpdateResources>();
    framework::ProcedureRegistry::Register<ProcedureLaunchTsEnv>();
}

}  // namespace Ridgefell
