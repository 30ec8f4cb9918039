/*
 * Holds process-wide application state in function-local statics, each built on first use, so code
 * running before main can reach it too. Requests to quit or restart only set flags; nothing here
 * ends the process. Fail ties two of them together, recording a reason and then raising the quit
 * flag, and ClearQuitRequest resets both.
 */
#include "platform/engine/Application.h"

#include <atomic>
#include <filesystem>
#include <system_error>

#include "platform/engine/Log.h"

namespace engine {
namespace {

ApplicationInfo& MutableInfo() {
    static ApplicationInfo info;
    return info;
}

// Lock-free, so that a signal handler may set it.
std::atomic<bool>& QuitFlag() {
    static std::atomic<bool> flag{false};
    static_assert(std::atomic<bool>::is_always_lock_free);
    return flag;
}

std::string& Failure() {
    static std::string reason;
    return reason;
}

bool& RestartFlag() {
    static bool flag = false;
    return flag;
}

void EnsureFolder(const std::string& path) {
    if (path.empty()) return;
    // With an error code the call does not throw, and a folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Log::Error("Cannot create folder " + path + ": " + error.message());
}

}  // namespace

const ApplicationInfo& Application::Info() { return MutableInfo(); }

void Application::Configure(ApplicationInfo info) {
    // Must come before the move, which empties the strings of `info`.
    EnsureFolder(info.persistentDataPath);
    MutableInfo() = std::move(info);
}

void Application::Quit() { QuitFlag() = true; }
bool Application::QuitRequested() { return QuitFlag(); }
void Application::ClearQuitRequest() {
    QuitFlag() = false;
    Failure().clear();
}

void Application::Fail(std::string_view reason) {
    // The first reason wins: Fail("a") followed by Fail("b") keeps "a". An empty reason is stored
    // as "failed", since Failed() tests for non-empty text.
    if (Failure().empty()) Failure() = reason.empty() ? "failed" : std::string(reason);
    Quit();
}
bool Application::Failed() { return !Failure().empty(); }
const std::string& Application::FailureReason() { return Failure(); }

void Application::Restart() {
    Log::Info("Application restart requested");
    RestartFlag() = true;
}
bool Application::RestartRequested() { return RestartFlag(); }
void Application::ClearRestartRequest() { RestartFlag() = false; }

}  // namespace engine
