/*
 * Counts start-ups and writes each app event as one line of text into a shared call record. Init
 * calls back before it returns, and Reset clears both the count and the record.
 */
#include "platform/sdk/SocialNetworkSdk.h"

namespace sdk {
namespace {

int initCount = 0;

}  // namespace

void SocialNetworkSdk::Init(const InitCallback& onInitComplete) {
    // Counted before the callback, so IsInitialized is already true inside it.
    ++initCount;
    if (onInitComplete) onInitComplete();
}

bool SocialNetworkSdk::IsInitialized() { return initCount > 0; }
int SocialNetworkSdk::InitCount() { return initCount; }

void SocialNetworkSdk::LogAppEvent(const std::string& name, const Parameters& parameters) {
    std::string call = name + " {";
    // Parameters keep their order: a=1 and b=2 give "name {a=1,b=2}", and none gives "name {}".
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) call += ",";
        call += parameters[i].first + "=" + parameters[i].second;
    }
    Record().Add(call + "}");
}

CallRecord& SocialNetworkSdk::Record() {
    static auto& record = *new CallRecord;  // never destroyed: see CallRecord.h
    return record;
}

void SocialNetworkSdk::Reset() {
    initCount = 0;
    Record().Clear();
}

}  // namespace sdk
