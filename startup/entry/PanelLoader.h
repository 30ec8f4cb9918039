#pragma once
// The panel loader: the UI form loader (UIFormLoader.h) that also releases a panel's pooled
// instance and logs each completed close. Main thread only.

#include "startup/entry/UIFormLoader.h"

namespace Ridgefell {

class PanelLoader : public UIFormLoader {
public:
    // Closes nothing: destroys the panel's pooled instance instead of keeping it for reuse.
    void ReleaseUI(const engine::Handle<TsPanel>& form);

protected:
    void OnCloseUIFormComplete(const framework::CloseUIFormCompleteEventArgs& e) override;
};

}  // namespace Ridgefell
