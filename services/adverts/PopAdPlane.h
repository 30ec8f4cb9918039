#pragma once
// The advert plane's relay: the park's animations call `HealAction(trackID)` by name when the
// plane's healing advert fires, and it passes the track id on to the scripts' `HealingAction`
// (nothing while none is set). Main thread; lives with its scene object.

#include <functional>

#include "platform/engine/Component.h"

namespace Ridgefell {

class PopAdPlane : public engine::Component {
public:
    void HealAction(int trackID);

    std::function<void(int)> HealingAction;
};

}  // namespace Ridgefell
