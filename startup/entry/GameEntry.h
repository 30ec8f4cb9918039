/*
 * Keeps one static handle per component, so other code reaches the framework without holding a
 * reference to this object. Start fills the handles, and the getters return them as they are, with
 * no lookup at the time of the call. Before Start each handle is empty, which is why UIFormLoader
 * and ChangeLanguageDebuggerWindow test theirs before use. The handles are shared by the whole
 * process, so a second GameEntry that starts overwrites what the first one set.
 */
#pragma once
// The entry component of the launch scene: static access to the framework's components and to
// the game's three custom ones, each set once when the component starts. Every procedure reads
// them, so the entrance procedure is entered only after this component has started.

#include "platform/engine/Handle.h"
#include "platform/framework/components/BaseComponent.h"
#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/components/LocalizationComponent.h"
#include "platform/framework/components/ReservedComponents.h"
#include "platform/framework/datatable/DataTableComponent.h"
#include "platform/framework/objectpool/ObjectPoolComponent.h"
#include "platform/framework/components/ResourceComponent.h"
#include "platform/framework/components/SceneComponent.h"
#include "platform/framework/components/UIComponent.h"
#include "platform/framework/event/EventComponent.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/framework/setting/SettingComponent.h"
#include "platform/framework/webrequest/WebRequestComponent.h"
#include "startup/scripthost/ApplicationEventComponent.h"
#include "startup/entry/BuiltinDataComponent.h"
#include "startup/entry/PanelLoader.h"

namespace Ridgefell {

// Has static data only; an instance is needed in the scene so that Start gets called. The class
// does not clear the handles when it is destroyed: they keep their value until another Start
// assigns them.
class GameEntry : public engine::Component {
    template <class T>
    using Ref = engine::Handle<T>;

public:
    // Each getter returns a reference to the static handle, not a copy, so a reference taken
    // before Start sees the component once Start has assigned it. The const covers the handle
    // alone: the component can still be changed through it, as the language window does with
    // SetLanguage.
    static const Ref<framework::BaseComponent>& Base() { return s_Base; }
    static const Ref<framework::ConfigComponent>& Config() { return s_Config; }
    static const Ref<framework::DataNodeComponent>& DataNode() { return s_DataNode; }
    static const Ref<framework::DataTableComponent>& DataTable() { return s_DataTable; }
    static const Ref<framework::DebuggerComponent>& Debugger() { return s_Debugger; }
    static const Ref<framework::DownloadComponent>& Download() { return s_Download; }
    static const Ref<framework::EntityComponent>& Entity() { return s_Entity; }
    static const Ref<framework::EventComponent>& Event() { return s_Event; }
    static const Ref<framework::FileSystemComponent>& FileSystem() { return s_FileSystem; }
    static const Ref<framework::FsmComponent>& Fsm() { return s_Fsm; }
    static const Ref<framework::LocalizationComponent>& Localization() { return s_Localization; }
    static const Ref<framework::NetworkComponent>& Network() { return s_Network; }
    static const Ref<framework::ObjectPoolComponent>& ObjectPool() { return s_ObjectPool; }
    static const Ref<framework::ProcedureComponent>& Procedure() { return s_Procedure; }
    static const Ref<framework::ResourceComponent>& Resource() { return s_Resource; }
    static const Ref<framework::SceneComponent>& Scene() { return s_Scene; }
    static const Ref<framework::SettingComponent>& Setting() { return s_Setting; }
    static const Ref<framework::SoundComponent>& Sound() { return s_Sound; }
    static const Ref<framework::UIComponent>& UI() { return s_UI; }
    static const Ref<framework::WebRequestComponent>& WebRequest() { return s_WebRequest; }

    static const Ref<BuiltinDataComponent>& BuiltinData() { return s_BuiltinData; }
    // Unlike the other handles this one is a public variable without a getter, so code outside the
    // class can reassign it. InitCustomComponents sets it.
    static inline Ref<ApplicationEventComponent> ApplicationEvent;
    static const Ref<PanelLoader>& UIFormLoader() { return s_UIFormLoader; }

protected:
    void Start() override;

private:
    static void InitBuiltinComponents();
    // Needs s_Event to be set already, because it starts the panel loader, which subscribes to
    // events at once.
    static void InitCustomComponents();

    // Being inline, these definitions can stay in the header while all sources that include it
    // share one set of handles.
    static inline Ref<framework::BaseComponent> s_Base;
    static inline Ref<framework::ConfigComponent> s_Config;
    static inline Ref<framework::DataNodeComponent> s_DataNode;
    static inline Ref<framework::DataTableComponent> s_DataTable;
    static inline Ref<framework::DebuggerComponent> s_Debugger;
    static inline Ref<framework::DownloadComponent> s_Download;
    static inline Ref<framework::EntityComponent> s_Entity;
    static inline Ref<framework::EventComponent> s_Event;
    static inline Ref<framework::FileSystemComponent> s_FileSystem;
    static inline Ref<framework::FsmComponent> s_Fsm;
    static inline Ref<framework::LocalizationComponent> s_Localization;
    static inline Ref<framework::NetworkComponent> s_Network;
    static inline Ref<framework::ObjectPoolComponent> s_ObjectPool;
    static inline Ref<framework::ProcedureComponent> s_Procedure;
    static inline Ref<framework::ResourceComponent> s_Resource;
    static inline Ref<framework::SceneComponent> s_Scene;
    static inline Ref<framework::SettingComponent> s_Setting;
    static inline Ref<framework::SoundComponent> s_Sound;
    static inline Ref<framework::UIComponent> s_UI;
    static inline Ref<framework::WebRequestComponent> s_WebRequest;
    static inline Ref<BuiltinDataComponent> s_BuiltinData;
    // Its Init is called right after it is set, so a filled handle means that Init was tried, not
    // that the event subscriptions exist.
    static inline Ref<PanelLoader> s_UIFormLoader;
};

}  // namespace Ridgefell
