/*
 * Reads the monotonic system clock as seconds since this object was built.
 */
#include "platform/engine/FrameClock.h"

namespace engine {

double SteadyFrameClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace engine
