// The headless game: parses the options, gives every script environment the generated
// bindings, and runs the game (GameRun.h), or writes the Fractal sample's picture on request.

#include <cstdio>
#include <string>
#include <vector>

#include "StaticWrap/BindingRegistry.h"
#include "app/AppOptions.h"
#include "app/GameRun.h"
#include "foundations/samples/FractalPicture.h"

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
    if (!options->fractalPicture.empty()) return FractalPicture::Write(options->fractalPicture, 512) ? 0 : 1;
    StaticWrap::BindingRegistry::InstallCreationHook();
    return app::RunGame(*options);
}
