/*
 * Passes the engine's frame and focus callbacks on to the static application events, reading both
 * frame times at the moment of the update.
 */
#include "startup/scripthost/ApplicationEventComponent.h"

#include "platform/engine/Time.h"
#include "startup/scripthost/ApplicationEvent.h"

namespace Ridgefell {

void ApplicationEventComponent::OnApplicationFocus(bool hasFocus) { ApplicationEvent::Call_OnApplicationFocus(hasFocus); }

void ApplicationEventComponent::Update() {
    ApplicationEvent::Call_OnUpdate(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

}  // namespace Ridgefell
