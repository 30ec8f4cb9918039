#pragma once
// Application facts (folders, names, version, platform), the quit request, the run's failure
// and the restart request. Quit() may be called from a signal handler; the rest is main thread.

#include <string>
#include <string_view>

#include "platform/engine/SystemLanguage.h"

namespace engine {

// How the device reaches the internet.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct ApplicationInfo {
    std::string persistentDataPath = "persistent";  // read-write folder of the player's data
    std::string dataPath = "game";                   // read-only folder of the shipped data
    std::string companyName = "Ridgefell Games";
    std::string productName = "Ridgefell";
    std::string identifier = "com.ridgefell.bikepark";  // bundle identifier
    std::string version = "1.0.0";
    std::string platform = "Android";
    int runtimePlatform = 11;  // the engine's runtime-platform number of `platform` (kAndroidRuntimePlatform)
    bool isEditor = false;
    engine::SystemLanguage systemLanguage = engine::SystemLanguage::English;  // the device's language
    std::string regionCode = "US";  // two-letter ISO code of the device's current region
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

class Application {
public:
    static constexpr int kAndroidRuntimePlatform = 11;

    static const ApplicationInfo& Info();
    // Replaces the facts; the folders are created when missing.
    static void Configure(ApplicationInfo info);

    static const std::string& persistentDataPath() { return Info().persistentDataPath; }
    static const std::string& dataPath() { return Info().dataPath; }
    static const std::string& companyName() { return Info().companyName; }
    static const std::string& productName() { return Info().productName; }
    static const std::string& identifier() { return Info().identifier; }
    static const std::string& version() { return Info().version; }
    static const std::string& platform() { return Info().platform; }
    static int runtimePlatform() { return Info().runtimePlatform; }
    static bool onAndroid() { return runtimePlatform() == kAndroidRuntimePlatform; }
    static bool isEditor() { return Info().isEditor; }
    static SystemLanguage systemLanguage() { return Info().systemLanguage; }
    static const std::string& regionCode() { return Info().regionCode; }
    static NetworkReachability internetReachability() { return Info().internetReachability; }

    // Async-signal-safe.
    static void Quit();
    static bool QuitRequested();
    // Also clears a recorded failure.
    static void ClearQuitRequest();

    // Ends the run as failed: asks to quit and keeps the first reason for the exit report
    // (the caller has logged the details).
    static void Fail(std::string_view reason);
    static bool Failed();
    static const std::string& FailureReason();

    // Asks the platform to start the application afresh (ending this run); recorded and logged.
    static void Restart();
    static bool RestartRequested();
    static void ClearRestartRequest();
};

}  // namespace engine
