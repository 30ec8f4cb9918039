/*
 * Resizes the stored points, treating a negative count as zero.
 */
#include "platform/engine/LineRenderer.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<std::size_t>(count) : 0u); }

}  // namespace engine
