#pragma once
// The customer-support desk: when the component wakes it switches the desk's logging on and
// initialises the desk with its key, endpoint host and platform id (language "en"); the desk's
// answer is logged. The three values and the operation entrance's identifier are framework
// settings ("SupportDeskAppKey", "SupportDeskDomain", "SupportDeskAppId",
// "SupportDeskOperationEntrance") with placeholder defaults: no real key is built in. Scene
// component; main thread only.

#include <string>

#include "platform/engine/Component.h"

namespace Ridgefell {

class SupportDeskHelper : public engine::Component {
public:
    std::string appKey;
    std::string domain;
    std::string appId;

    // Opens the desk's operation entrance.
    static void showOperation();
    // The desk's answer to the initialisation.
    void OnSupportDeskInitializedCallback(bool success, const std::string& message);

protected:
    void Awake() override;
};

}  // namespace Ridgefell
