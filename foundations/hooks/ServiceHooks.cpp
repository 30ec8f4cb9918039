/*
 * Routes identifier requests and analytics events to callbacks held in two process-wide slots,
 * which the setters overwrite and each call reads afresh. Nothing is cached, so an identifier
 * asked for before a provider is installed can differ from one asked for later.
 */
#include "foundations/hooks/ServiceHooks.h"

#include <utility>

#include "foundations/crypto/VoCrypto.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace Ridgefell {
namespace {

// A function-local static is built on first use, so a setter run during another file's static
// initialisation still finds a constructed slot.
ServiceHooks::AppIdProvider& AppIdProviderSlot() {
    static ServiceHooks::AppIdProvider provider;
    return provider;
}

ServiceHooks::EventSink& EventSinkSlot() {
    static ServiceHooks::EventSink sink;
    return sink;
}

}  // namespace

std::string ServiceHooks::AppIdLocalized() {
    if (const AppIdProvider& provider = AppIdProviderSlot()) return provider();
    return Vostra::VoCrypto::MD5(engine::Application::companyName() +
                                 engine::Application::productName() +
                                 engine::Application::identifier());
}

// Passing an empty function restores the fallback.
void ServiceHooks::SetAppIdProvider(AppIdProvider provider) {
    AppIdProviderSlot() = std::move(provider);
}

void ServiceHooks::LogEvent(const std::string& eventName, const std::string& key,
                            const std::string& value) {
    if (const EventSink& sink = EventSinkSlot()) {
        sink(eventName, key, value);
        return;
    }
    engine::Log::Info("[Analytics] " + eventName + " " + key + " " + value);
}

void ServiceHooks::SetEventSink(EventSink sink) { EventSinkSlot() = std::move(sink); }

}  // namespace Ridgefell
