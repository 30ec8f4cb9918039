#include "platform/sdk/SocialNetworkSdk.h"

namespace sdk {
namespace {

int initCount = 0;

}  // namespace

void SocialNetworkSdk::Init(const InitCallback& onInitComplete) {
    ++initCount;
    if (onInitComplete) onInitComplete();
}

bool SocialNetworkSdk::IsInitialized() { return initCount > 0; }
int SocialNetworkSdk::InitCount() { return initCount; }
void SocialNetworkSdk::Reset() { initCount = 0; }

}  // namespace sdk
