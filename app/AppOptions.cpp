#include "app/AppOptions.h"

#include <charconv>

namespace app {
namespace {

bool ParseFrames(const std::string& text, int& frames) {
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, frames);
    return error == std::errc() && rest == end && frames >= 0;
}

}  // namespace

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& arguments,
                                       std::string& error) {
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--frames" && hasValue) {
            if (!ParseFrames(arguments[++i], options.frames)) {
                error = "--frames takes a whole number of frames, 0 or more";
                return std::nullopt;
            }
        } else if (argument == "--data" && hasValue) {
            options.dataFolder = arguments[++i];
        } else if (argument == "--game" && hasValue) {
            options.gameFolder = arguments[++i];
        } else if (argument == "--editor-resource-mode") {
            options.editorResourceMode = true;
        } else {
            error = "unknown or incomplete option: " + argument;
            return std::nullopt;
        }
    }
    return options;
}

std::string HelpText() {
    return "Usage: ridgefell [options]\n"
           "Runs the game headless at a fixed step of 1/60 s per frame.\n"
           "  --frames N   stop after N frames (default 600; 0 runs until the game quits)\n"
           "  --data DIR   folder of the player's persistent data (default ./persistent)\n"
           "  --game DIR   folder of the shipped scene and asset files (default ./game)\n"
           "  --editor-resource-mode\n"
           "               load assets from the project: no base archive, version check or update\n"
           "  --help       show this text\n";
}

}  // namespace app
