#pragma once

#include "foundations/timer/Timer.h"

namespace Ridgefell {

class TimerExtensions {
public:
    // Registers a timer owned by `behaviour`: it ends silently when the component is destroyed.
    static void AttachTimer(engine::Handle<engine::Component> behaviour, float duration,
                            Timer::CompleteCallback onComplete, Timer::UpdateCallback onUpdate = {},
                            bool isLooped = false, bool useRealTime = false);
};

}  // namespace Ridgefell
