#include "startup/download/LoadingProgress.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace Ridgefell {

void PrintLoadingProgress(const std::string& stage, float fraction, const std::string& bytes) {
    // A fraction without a denominator (nothing to download) counts as done.
    const float shown = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 1.0f;
    engine::Log::Info(fmt::format("loading: {} {}% {}", stage, static_cast<int>(std::floor(shown * 100.0f)), bytes));
}

}  // namespace Ridgefell
