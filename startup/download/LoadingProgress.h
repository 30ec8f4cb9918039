#pragma once
// The loading screen's progress as a line of the log, so that a headless run shows it like a
// progress bar: "loading: <stage> <percent>% <bytes>". Main thread.

#include <string>

namespace Ridgefell {

void PrintLoadingProgress(const std::string& stage, float fraction, const std::string& bytes);

}  // namespace Ridgefell
