// The headless game: starts the engine, loads the launch scene and runs frames at a fixed step
// until the frame count is reached or the game asks to quit.

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/settings/SettingsStore.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "ridgefell: %s\n%s", error.c_str(), app::HelpText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }

    engine::ApplicationInfo info;
    info.persistentDataPath = options->dataFolder;
    engine::Application::Configure(info);

    engine::SceneManager::LoadScene("Launch");
    engine::FrameDriver driver;
    int frame = 0;
    while ((options->frames == 0 || frame < options->frames) &&
           !engine::Application::QuitRequested()) {
        driver.Step(options->frameSeconds);
        ++frame;
    }
    engine::SettingsStore::CloseShared();
    engine::Log::Info("ridgefell: ran " + std::to_string(frame) + " frames");
    return 0;
}
