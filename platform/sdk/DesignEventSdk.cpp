#include "platform/sdk/DesignEventSdk.h"

namespace sdk {
namespace {

int initializeCount = 0;

}  // namespace

void DesignEventSdk::Initialize() { ++initializeCount; }
bool DesignEventSdk::IsInitialized() { return initializeCount > 0; }
int DesignEventSdk::InitializeCount() { return initializeCount; }
void DesignEventSdk::Reset() { initializeCount = 0; }

}  // namespace sdk
