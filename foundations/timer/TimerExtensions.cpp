/*
 * Ties a timer to a component by registering it with that component as owner. The returned pointer
 * is dropped, so callers get no means to pause or cancel this one timer.
 */
#include "foundations/timer/TimerExtensions.h"

#include <utility>

namespace Ridgefell {

void TimerExtensions::AttachTimer(engine::Handle<engine::Component> behaviour, float duration,
                                  Timer::CompleteCallback onComplete,
                                  Timer::UpdateCallback onUpdate, bool isLooped,
                                  bool useRealTime) {
    Timer::Register(duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime,
                    std::move(behaviour), 0.0f);
}

}  // namespace Ridgefell
