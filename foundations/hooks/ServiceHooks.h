#pragma once
// The few services that the foundations and the save stores need from the platform-services
// layer, which is built above them. The services install the real providers at start-up
// (see services/); until then the fallbacks below answer.

#include <functional>
#include <string>

namespace Ridgefell {

class ServiceHooks {
public:
    using AppIdProvider = std::function<std::string()>;
    using EventSink = std::function<void(const std::string& eventName, const std::string& key,
                                         const std::string& value)>;

    // The localised application identifier (the default password of the value ciphers).
    // Without a provider: the MD5 text of company, product and bundle identifier, computed
    // the same way the identifiers service does.
    static std::string AppIdLocalized();
    static void SetAppIdProvider(AppIdProvider provider);

    // The analytics entry: an event name with one key and a text value. Without a sink the
    // event is written to the log at info level and dropped.
    static void LogEvent(const std::string& eventName, const std::string& key,
                         const std::string& value);
    static void SetEventSink(EventSink sink);
};

}  // namespace Ridgefell
