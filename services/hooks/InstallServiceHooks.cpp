/*
 * Connects the hooks to the services with lambdas that capture nothing; the application id is
 * asked for whenever the provider runs, not fixed at installation.
 */
#include "services/hooks/InstallServiceHooks.h"

#include "foundations/hooks/ServiceHooks.h"
#include "services/analytics/VoAnalytics.h"
#include "services/ids/VoIds.h"

namespace Ridgefell {

void InstallServiceHooks() {
    ServiceHooks::SetAppIdProvider([] { return Vostra::VoIds::appIDLocalized(); });
    ServiceHooks::SetEventSink([](const std::string& eventName, const std::string& key, const std::string& value) {
        VoAnalytics::LogEvent(eventName, key, value);
    });
}

}  // namespace Ridgefell
