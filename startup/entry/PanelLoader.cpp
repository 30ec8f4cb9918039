/*
 * Finds a panel's UI form on its own scene object to release it, and logs closes.
 */
#include "startup/entry/PanelLoader.h"

#include "platform/engine/Log.h"
#include "startup/entry/GameEntry.h"

namespace Ridgefell {

void PanelLoader::ReleaseUI(const engine::Handle<TsPanel>& form) {
    const auto& ui = GameEntry::UI();
    // Without a UI component or a form the call does nothing.
    if (ui && form) ui->ReleaseUI(form->sceneObject().GetComponent<framework::UIForm>());
}

void PanelLoader::OnCloseUIFormComplete(const framework::CloseUIFormCompleteEventArgs& e) {
    engine::Log::Info("关闭界面成功 " + e.UIFormAssetName);
}

}  // namespace Ridgefell
