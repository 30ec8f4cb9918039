/*
 * Fills the static handles of GameEntry by looking each component up by its type. The framework's
 * own components come first, because starting the panel loader at the end already reads the event
 * component through GameEntry. Apart from the panel loader's, the lookups are not checked here, so
 * code that uses a handle has to test it.
 */
#include "startup/entry/GameEntry.h"

namespace Ridgefell {

using framework::GetFrameworkComponent;

void GameEntry::Start() {
    // This order matters: with the event handle still empty, the panel loader's Init would log an
    // error and subscribe to nothing, and no opened panel would reach its requester.
    InitBuiltinComponents();
    InitCustomComponents();
}

void GameEntry::InitBuiltinComponents() {
    s_Base = GetFrameworkComponent<framework::BaseComponent>();
    s_Config = GetFrameworkComponent<framework::ConfigComponent>();
    s_DataNode = GetFrameworkComponent<framework::DataNodeComponent>();
    s_DataTable = GetFrameworkComponent<framework::DataTableComponent>();
    s_Debugger = GetFrameworkComponent<framework::DebuggerComponent>();
    s_Download = GetFrameworkComponent<framework::DownloadComponent>();
    s_Entity = GetFrameworkComponent<framework::EntityComponent>();
    s_Event = GetFrameworkComponent<framework::EventComponent>();
    s_FileSystem = GetFrameworkComponent<framework::FileSystemComponent>();
    s_Fsm = GetFrameworkComponent<framework::FsmComponent>();
    s_Localization = GetFrameworkComponent<framework::LocalizationComponent>();
    s_Network = GetFrameworkComponent<framework::NetworkComponent>();
    s_ObjectPool = GetFrameworkComponent<framework::ObjectPoolComponent>();
    s_Procedure = GetFrameworkComponent<framework::ProcedureComponent>();
    s_Resource = GetFrameworkComponent<framework::ResourceComponent>();
    s_Scene = GetFrameworkComponent<framework::SceneComponent>();
    s_Setting = GetFrameworkComponent<framework::SettingComponent>();
    s_Sound = GetFrameworkComponent<framework::SoundComponent>();
    s_UI = GetFrameworkComponent<framework::UIComponent>();
    s_WebRequest = GetFrameworkComponent<framework::WebRequestComponent>();
}

void GameEntry::InitCustomComponents() {
    s_BuiltinData = GetFrameworkComponent<BuiltinDataComponent>();
    ApplicationEvent = GetFrameworkComponent<ApplicationEventComponent>();
    s_UIFormLoader = GetFrameworkComponent<PanelLoader>();
    // Subscribes the loader to the open and close events; without a loader this is skipped.
    if (s_UIFormLoader) s_UIFormLoader->Init();
}

}  // namespace Ridgefell
