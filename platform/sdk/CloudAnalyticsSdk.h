#pragma once
// Simulated event-analytics service of the cloud-services platform: records events with their
// parameters, and user properties. Main thread only.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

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
    // One named parameter of an event with several; recorded in the order given, as above.
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;
    };
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    // Recorded as "user <name>=<value>".
    static void SetUserProperty(const std::string& name, const std::string& value);

    static CallRecord& Record();
};

}  // namespace sdk
