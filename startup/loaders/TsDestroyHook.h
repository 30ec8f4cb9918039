#pragma once
// Tells a script when its object is destroyed: the one stored action runs once, when set, as
// the component is destroyed. Main thread only.

#include <functional>

#include "platform/engine/Component.h"

namespace Ridgefell {

class TsDestroyHook : public engine::Component {
public:
    // Replaces the stored action.
    void AddCallback(std::function<void()> call) { _callBack = std::move(call); }

protected:
    void OnDestroy() override;

private:
    std::function<void()> _callBack;
};

}  // namespace Ridgefell
