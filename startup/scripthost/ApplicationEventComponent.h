#pragma once
// The framework component that drives the application events (ApplicationEvent.h): every
// frame it raises the frame event with the frame time and the unscaled frame time, and it
// raises the focus event whenever the application gains or loses focus.

#include "platform/framework/components/FrameworkComponent.h"

namespace Ridgefell {

class ApplicationEventComponent : public framework::FrameworkComponent {
public:
    // Called by the engine when the application's focus changes.
    void OnApplicationFocus(bool hasFocus);

protected:
    void Update() override;
};

}  // namespace Ridgefell
