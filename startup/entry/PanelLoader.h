#pragma once
// The panel loader that opens the scripts' UI panels. Only its start-up entry exists so far.

#include "platform/framework/components/FrameworkComponent.h"

namespace Ridgefell {

class PanelLoader : public framework::FrameworkComponent {
public:
    // Would subscribe to the UI component's form events, which do not exist yet; logs that.
    void Init();
};

}  // namespace Ridgefell
