#pragma once
// The analytics entry of the game's code and the scripts. Each event name gets the player's
// A/B tag in front (read when the event is logged) and the event is queued for the paced
// sender, which hands it to the sink: the fan-out to the outside analytics services unless a
// test sets another. Attribution events go out at once. Calls return at once; no failure
// reaches the caller. Main thread.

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

    // Queues the setting of design-event custom dimension 1, 2 or 3; another index is logged
    // as an error when the action runs, and changes nothing.
    static void SetCustomDimension(int index, const std::string& customDimension);
    // A named event to the attribution service, at once.
    static void AttributionLogEvent(const std::string& name);
    // A purchase event of a store product to the attribution service, at once.
    static void AttributionLogEvent(const std::string& name, const std::string& productId, bool isRestored);
    // Do nothing.
    static void TestEvent(const std::string& name, const std::string& key, const std::string& value,
                          const std::string& TestValue);
    static void Output2Json(const std::string& name, const std::string& key, const std::string& value);

    // Where queued events go once they leave the queue; the fan-out until another is set.
    static void SetSink(std::shared_ptr<AnalyticsSink> sink);
    static std::shared_ptr<AnalyticsSink> Sink();

private:
    static void Enqueue(AnalyticsEvent event);
};

}  // namespace Ridgefell
