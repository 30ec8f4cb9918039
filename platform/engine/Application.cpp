#include "platform/engine/Application.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/Log.h"

namespace engine {
namespace {

ApplicationInfo& MutableInfo() {
    static ApplicationInfo info;
    return info;
}

bool& QuitFlag() {
    static bool flag = false;
    return flag;
}

bool& RestartFlag() {
    static bool flag = false;
    return flag;
}

void EnsureFolder(const std::string& path) {
    if (path.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Log::Error("Cannot create folder " + path + ": " + error.message());
}

}  // namespace

const ApplicationInfo& Application::Info() { return MutableInfo(); }

void Application::Configure(ApplicationInfo info) {
    EnsureFolder(info.persistentDataPath);
    MutableInfo() = std::move(info);
}

void Application::Quit() { QuitFlag() = true; }
bool Application::QuitRequested() { return QuitFlag(); }
void Application::ClearQuitRequest() { QuitFlag() = false; }

void Application::Restart() {
    Log::Info("Application restart requested");
    RestartFlag() = true;
}
bool Application::RestartRequested() { return RestartFlag(); }
void Application::ClearRestartRequest() { RestartFlag() = false; }

}  // namespace engine
