/*
 * Prepares a target folder under the persistent data path and hands the archive to ZipUtility.
 */
#include "startup/samples/Test.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/engine/Application.h"
#include "startup/zip/ZipUtility.h"

void Test::Start() {
    const std::filesystem::path data = engine::Application::persistentDataPath();
    std::string folder = (data / "Test").string();
    // Turns Windows separators into forward slashes before the folder is created and passed on.
    std::replace(folder.begin(), folder.end(), '\\', '/');
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    ZipUtility::UnzipFile((data / "base.zip").string(), folder);
}
