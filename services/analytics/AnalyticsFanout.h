#pragma once
// The sink that hands each analytics event to the outside services, in this order: the cloud
// analytics service (only once the cloud platform has started), the design-event service
// (always) and the social network's app events (only once its SDK is initialised; the name,
// key and text forms not inside the editor). Numbers in texts are written in the invariant
// culture, so the services see the same text on every device. Main thread.

#include "services/analytics/AnalyticsEvent.h"

namespace Ridgefell {

class AnalyticsFanout : public AnalyticsSink {
public:
    void Send(const AnalyticsEvent& event) override;
};

}  // namespace Ridgefell
