#pragma once
// Simulated event-analytics service of the cloud-services platform: records events with at
// most one parameter, and user properties. Main thread only.

#include <cstdint>
#include <string>

#include "platform/sdk/CallRecord.h"

namespace sdk {

class CloudAnalyticsSdk {
public:
    CloudAnalyticsSdk() = delete;

    // Recorded as "<name>", "<name> <parameter>=<value>" (texts quoted, numbers in invariant text).
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    static void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value);
    static void LogEvent(const std::string& name, const std::string& parameter, double value);
    // Recorded as "user <name>=<value>".
    static void SetUserProperty(const std::string& name, const std::string& value);

    static CallRecord& Record();
};

}  // namespace sdk
