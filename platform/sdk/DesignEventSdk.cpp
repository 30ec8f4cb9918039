#include "platform/sdk/DesignEventSdk.h"

namespace sdk {
namespace {

int initializeCount = 0;
std::vector<DesignBusinessEvent> businessEvents;

}  // namespace

void DesignEventSdk::Initialize() { ++initializeCount; }
bool DesignEventSdk::IsInitialized() { return initializeCount > 0; }
int DesignEventSdk::InitializeCount() { return initializeCount; }
void DesignEventSdk::AddBusinessEventGooglePlay(DesignBusinessEvent event) { businessEvents.push_back(std::move(event)); }
const std::vector<DesignBusinessEvent>& DesignEventSdk::BusinessEvents() { return businessEvents; }
void DesignEventSdk::Reset() {
    initializeCount = 0;
    businessEvents.clear();
}

}  // namespace sdk
