#pragma once
// Command-line options of the headless game.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    int frames = 600;                    // frames to run before stopping (0: until a quit request)
    float frameSeconds = 1.0f / 60.0f;   // fixed length of one frame
    std::string dataFolder = "persistent";  // the player's persistent data
    std::string gameFolder = "game";        // the shipped scene and asset files
    bool editorResourceMode = false;        // load assets from the project, skipping the packs
    std::string remoteConfigUrl;            // the remote-configuration server, or none
    std::string inputScript;                // a gesture script to replay (InputScript.h); none when empty
    double scriptCallSeconds = 5.0;          // longest call into the scripts
    std::size_t scriptHeapMegabytes = 1024;  // largest script heap
    std::string fractalPicture;             // write the Fractal sample's picture here (PNG) instead of playing
    bool help = false;
};

// The parsed options, or nothing with `error` set when an argument is not understood.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& arguments,
                                       std::string& error);
std::string HelpText();

}  // namespace app
