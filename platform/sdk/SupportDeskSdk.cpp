/*
 * Records support-desk calls and answers an initialisation with the scripted success flag and
 * message, handed to Deliveries to be given later. The script and the record are shared by the
 * whole process until Reset.
 */
#include "platform/sdk/SupportDeskSdk.h"

#include <utility>

#include "platform/sdk/Deliveries.h"

namespace sdk {

namespace {

struct Script {
    bool success = true;
    std::string message = "ok";
};

Script& Scripted() {
    static Script script;
    return script;
}

}  // namespace

void SupportDeskSdk::EnableLog(bool enabled) { Record().Add(enabled ? "log on" : "log off"); }

void SupportDeskSdk::Init(const std::string& appKey, const std::string& domain, const std::string& appId,
                          const std::string& language, InitAnswer answer) {
    Record().Add("init " + appKey + " " + domain + " " + appId + " " + language);
    // The script is copied when Init is called, so a later SetInitAnswer or Reset does not change
    // an answer already on its way.
    Deliveries::After(0, [answer = std::move(answer), script = Scripted()] {
        if (answer) answer(script.success, script.message);
    });
}

void SupportDeskSdk::ShowOperation(const std::string& entranceId) { Record().Add("operation " + entranceId); }

void SupportDeskSdk::SetInitAnswer(bool success, std::string message) { Scripted() = {success, std::move(message)}; }

CallRecord& SupportDeskSdk::Record() {
    static auto& record = *new CallRecord;  // never destroyed: see CallRecord.h
    return record;
}

void SupportDeskSdk::Reset() {
    Scripted() = Script{};
    Record().Clear();
}

}  // namespace sdk
