#include "platform/navigation/NavMeshSettings.h"

#include <fmt/format.h>

namespace engine {

std::string NavMeshSettings::KeyText() const {
    // Hexadecimal floats: exact, and independent of any culture.
    return fmt::format("{:a} {:a} {:a} {:a} {:a} {:a}", agentRadius, agentHeight, maxClimb, maxSlope, cellSize,
                       cellHeight);
}

}  // namespace engine
