/*
 * Passes named animation events on to stored callbacks. Each constructor binds event names to
 * members, a clip's call reaches the member by that name, and the member hands its callback to
 * Relay. The names are the link to the clips, so a renamed string breaks the event even though the
 * code still compiles.
 */
#include "park/relays/AnimationEventRelays.h"

#include <utility>

namespace Ridgefell {

namespace {

// Calling an empty std::function throws std::bad_function_call; the test lets an event without a
// callback pass quietly.
void Relay(const RelayAction& action) {
    if (action) action();
}

}  // namespace

CableCarEvent::CableCarEvent() {
    // The lambda holds this object's address, so the entry is valid only while the component stays
    // alive at that address.
    RegisterMethod("MountainDownUpPoint", [this] { MountainDownUpPoint(); });
    RegisterMethod("MountainDownDownPoint", [this] { MountainDownDownPoint(); });
    RegisterMethod("MountainUpUpPoint", [this] { MountainUpUpPoint(); });
    RegisterMethod("MountainUpDownPoint", [this] { MountainUpDownPoint(); });
}

// Passing an empty action for one point silences that point, since both slots are overwritten.
void CableCarEvent::RegisterMountainDown(RelayAction upPoint, RelayAction downPoint) {
    mountainDownUpPoint = std::move(upPoint);
    mountainDownDownPoint = std::move(downPoint);
}

void CableCarEvent::RegisterMountainUp(RelayAction upPoint, RelayAction downPoint) {
    mountainUpUpPoint = std::move(upPoint);
    mountainUpDownPoint = std::move(downPoint);
}

void CableCarEvent::MountainDownUpPoint() { Relay(mountainDownUpPoint); }
void CableCarEvent::MountainDownDownPoint() { Relay(mountainDownDownPoint); }
void CableCarEvent::MountainUpUpPoint() { Relay(mountainUpUpPoint); }
void CableCarEvent::MountainUpDownPoint() { Relay(mountainUpDownPoint); }

WingsuitingEvent::WingsuitingEvent() {
    // Only two of the cable car's four event names are bound here, one for each callback.
    RegisterMethod("MountainDownUpPoint", [this] { MountainDownUpPoint(); });
    RegisterMethod("MountainUpDownPoint", [this] { MountainUpDownPoint(); });
}

void WingsuitingEvent::RegisterAction(RelayAction upPoint, RelayAction downPoint) {
    UpPoint = std::move(upPoint);
    DownPoint = std::move(downPoint);
}

void WingsuitingEvent::ClearAction() {
    UpPoint = nullptr;
    DownPoint = nullptr;
}

void WingsuitingEvent::MountainDownUpPoint() { Relay(UpPoint); }
void WingsuitingEvent::MountainUpDownPoint() { Relay(DownPoint); }

OrvaneAnimatorEvent::OrvaneAnimatorEvent() {
    RegisterMethod("Enter", [this] { Enter(); });
    RegisterMethod("Exit", [this] { Exit(); });
}

void OrvaneAnimatorEvent::Enter() { Relay(OnEnter); }
void OrvaneAnimatorEvent::Exit() { Relay(OnExit); }

}  // namespace Ridgefell
