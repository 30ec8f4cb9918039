#pragma once
// The analytics entry of the game's code and the scripts. Each event name gets the player's
// A/B tag in front (read when the event is logged) and the event is queued for the paced
// sender, which hands it to the sink. Calls return at once; no failure reaches the caller.

#include <memory>
#include <string>

#include "services/analytics/AnalyticsEvent.h"

namespace Ridgefell {

class VoAnalytics {
public:
    VoAnalytics() = delete;

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& key);
    static void LogEvent(const std::string& name, const std::string& key, const std::string& value);
    static void LogEvent(const std::string& name, const std::string& key, int value);
    static void LogEvent(const std::string& name, const std::string& key, float value);
    // `testValue` is ignored.
    static void LogEvent(const std::string& name, const std::string& key, const std::string& value,
                         const std::string& testValue);

    // Where queued events go once they leave the queue; a recording sink until one is set.
    static void SetSink(std::shared_ptr<AnalyticsSink> sink);
    static std::shared_ptr<AnalyticsSink> Sink();

private:
    static void Enqueue(AnalyticsEvent event);
};

}  // namespace Ridgefell
