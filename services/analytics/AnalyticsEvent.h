#pragma once
// One analytics event as the analytics entry queued it, and the sink that sends events on to
// the analytics services.

#include <string>
#include <vector>

namespace Ridgefell {

struct AnalyticsEvent {
    enum class Form { Name, NameKey, Text, Integer, Float };

    Form form = Form::Name;
    std::string name;  // with the A/B tag in front
    std::string key;
    std::string text;  // the text value
    int integer = 0;
    float number = 0.0f;

    bool operator==(const AnalyticsEvent&) const = default;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(const AnalyticsEvent& event) = 0;
};

// Keeps every event it is sent, in order (stands in until the analytics services are wired).
class RecordingAnalyticsSink : public AnalyticsSink {
public:
    void Send(const AnalyticsEvent& event) override { events_.push_back(event); }
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace Ridgefell
