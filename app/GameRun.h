#pragma once
// One headless run of the game: loads the launch scene from the game folder (whose scripts
// load the park scene beside it), runs frames at the fixed step until the frame count is reached
// or the game asks to quit, then unloads the scenes, the launch scene last, which shuts the
// procedures down. SIGTERM, SIGINT and SIGHUP end the loop the same way. Answers the process's
// exit code: 1 when the scene is missing or the run failed (Application::Fail, for example
// scripts that cannot start), the reason logged last.

#include "app/AppOptions.h"

namespace app {

inline constexpr const char* kLaunchScene = "Assets/Scenes/Launch.scene";

int RunGame(const AppOptions& options);

}  // namespace app
