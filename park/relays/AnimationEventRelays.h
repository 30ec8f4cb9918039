#pragma once
// Animation-event relays: the clips of the cable car, the wingsuit attraction and one animated
// prop call these members by name at set points, and each forwards the event to the callback
// the scripts registered. An event without a callback does nothing; a callback stays until it
// is replaced or cleared, and a register call replaces both callbacks of its pair. The event
// members are also registered by name (Component::FindMethod), as the clips call them. Main
// thread; each lives with its scene object.

#include <functional>

#include "platform/engine/Component.h"

namespace Ridgefell {

using RelayAction = std::function<void()>;

class CableCarEvent : public engine::Component {
public:
    CableCarEvent();

    void RegisterMountainDown(RelayAction upPoint, RelayAction downPoint);
    void RegisterMountainUp(RelayAction upPoint, RelayAction downPoint);

    void MountainDownUpPoint();
    void MountainDownDownPoint();
    void MountainUpUpPoint();
    void MountainUpDownPoint();

private:
    RelayAction mountainDownUpPoint;
    RelayAction mountainDownDownPoint;
    RelayAction mountainUpUpPoint;
    RelayAction mountainUpDownPoint;
};

class WingsuitingEvent : public engine::Component {
public:
    WingsuitingEvent();

    void RegisterAction(RelayAction upPoint, RelayAction downPoint);
    // Silences both events.
    void ClearAction();

    // Calls the up point's callback.
    void MountainDownUpPoint();
    // Calls the down point's callback.
    void MountainUpDownPoint();

private:
    RelayAction UpPoint;
    RelayAction DownPoint;
};

class OrvaneAnimatorEvent : public engine::Component {
public:
    OrvaneAnimatorEvent();

    RelayAction OnEnter;
    RelayAction OnExit;

    void Enter();
    void Exit();
};

}  // namespace Ridgefell
