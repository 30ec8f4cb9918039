// The framework's components as scene files name them.

#include "platform/framework/components/BaseComponent.h"
#include "platform/framework/components/LocalizationComponent.h"
#include "platform/framework/components/ReservedComponents.h"
#include "platform/framework/datatable/DataTableComponent.h"
#include "platform/framework/objectpool/ObjectPoolComponent.h"
#include "platform/framework/components/ResourceComponent.h"
#include "platform/framework/components/SceneComponent.h"
#include "platform/framework/components/UIComponent.h"
#include "platform/framework/event/EventComponent.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/framework/setting/SettingComponent.h"
#include "platform/framework/webrequest/WebRequestComponent.h"

namespace framework {

// Each call stores a factory under the name engine::TypeName gives for the class, and a scene file
// must spell that name exactly in "type", e.g. "framework::BaseComponent". This has to run before
// a scene or object asset naming these types is built: a type not yet registered is logged as
// unknown and left out, while the rest of the object is still built. The order of the calls
// doesn't matter, as each name has its own entry, and running the function again just replaces the
// entries. A framework component that scene files should name needs its own call here.
void RegisterFrameworkSceneTypes() {
    SceneTypeRegistry::Register<BaseComponent>();
    SceneTypeRegistry::Register<ConfigComponent>();
    SceneTypeRegistry::Register<DataNodeComponent>();
    SceneTypeRegistry::Register<DataTableComponent>();
    SceneTypeRegistry::Register<DebuggerComponent>();
    SceneTypeRegistry::Register<DownloadComponent>();
    SceneTypeRegistry::Register<EntityComponent>();
    SceneTypeRegistry::Register<EventComponent>();
    SceneTypeRegistry::Register<FileSystemComponent>();
    SceneTypeRegistry::Register<FsmComponent>();
    SceneTypeRegistry::Register<LocalizationComponent>();
    SceneTypeRegistry::Register<NetworkComponent>();
    SceneTypeRegistry::Register<ObjectPoolComponent>();
    SceneTypeRegistry::Register<ProcedureComponent>();
    SceneTypeRegistry::Register<ResourceComponent>();
    SceneTypeRegistry::Register<SceneComponent>();
    SceneTypeRegistry::Register<SettingComponent>();
    SceneTypeRegistry::Register<SoundComponent>();
    SceneTypeRegistry::Register<UIComponent>();
    SceneTypeRegistry::Register<WebRequestComponent>();
}

}  // namespace framework
