#include "startup/procedures/StartupFailure.h"

#include "platform/engine/Application.h"
#include "startup/download/DownloadManager.h"

namespace Ridgefell {

void ShowStartupFailure(const std::string& reason) {
    if (const auto manager = DownloadManager::Instance()) {
        manager->Init();
        manager->DownloadFailure();
    }
    EndStartup(reason);
}

void EndStartup(const std::string& reason) {
    // Nobody can press the tip's button in a headless run; the run ends as the button would end it.
    engine::Application::Fail("the start-up cannot go on: " + reason);
}

}  // namespace Ridgefell
