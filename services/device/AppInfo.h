#pragma once
// Install facts: the first launch's time, the acquisition campaign (channel) from the store's
// install referrer, the product-analytics region, and the key of the referrer's campaign
// record. Made on first use, on the main thread: the first launch stores its time and asks
// the store for the referrer, whose answer may come at any later time of that run and from
// another thread; it is handed to the main thread through the main-thread queues.
// A lazily created singleton that lives as long as the process; scripts hold the very object.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/DateTime.h"

namespace Demo1::Runtime {

class AppInfo : public std::enable_shared_from_this<AppInfo> {
public:
    AppInfo(const AppInfo&) = delete;
    AppInfo& operator=(const AppInfo&) = delete;

    // The listener the store's referrer receiver calls, on whatever thread it answers.
    class GooglePlayInstallReferrerBroadcastReceiver {
    public:
        std::function<void(const std::string& referrer)> onCallBack;
        void OnCallBack(const std::string& referrer);
    };

    static AppInfo& Instance();

    // Hexadecimal form of the AES key of the install-referrer campaign record; a setting of
    // the launcher, with a placeholder default.
    std::string DecryptionKey;
    int ResourcesVersion = 0;
    std::string Channel = "DefaultChannel";
    // The product-analytics service's local region.
    std::string CountryCode;
    // The first launch, local time.
    engine::DateTime InstallTime;

    // Reads the campaign out of the referrer text; any failure is logged as an error.
    void ReceiveReferrerUrl(const std::string& url);

    // Back to a fresh process (tests): the next Instance() reads the install facts again (a
    // script that still holds the old object keeps it).
    static void Reset();

private:
    AppInfo();
    void RegisterInstallReferrer();

    GooglePlayInstallReferrerBroadcastReceiver receiver_;
};

}  // namespace Demo1::Runtime
