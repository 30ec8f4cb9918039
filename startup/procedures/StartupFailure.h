#pragma once
// The end of a start-up that cannot go on: the loading screen shows its failure tip (whose
// button quits) and the run ends as failed with the reason (Application::Fail). Main thread.

#include <string>

namespace Ridgefell {

// Shows the tip through the download manager's failure listeners, the loading screen's
// registered first, then ends the run.
void ShowStartupFailure(const std::string& reason);
// For a failure that the download manager has already reported to its listeners.
void EndStartup(const std::string& reason);

}  // namespace Ridgefell
