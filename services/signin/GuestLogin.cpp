/*
 * Logs a guest in over HTTP and keeps the identity the server hands back. DoLogin checks the
 * settings and sends the request, OnReply sorts the transport outcomes, and OnBody reads the JSON
 * and stores what it brought. The device id closes the circle: a first login sends none, the
 * reply's id goes into the settings store, and the next login reads it from there. The callback
 * travels with its request instead of being a member, so overlapping logins do not mix up their
 * answers.
 */
#include "services/signin/GuestLogin.h"

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/io/BoundedJson.h"
#include "platform/settings/SettingsStore.h"
#include "services/signin/LoginSDK.h"

namespace LoginSDK {

namespace {

std::unique_ptr<GuestLogin>& Slot() {
    static std::unique_ptr<GuestLogin> instance;
    return instance;
}

// Lets a caller pass an empty callback, since calling an empty std::function would throw.
void Call(const LoginCallback& callback, bool success, std::shared_ptr<LoginResponse> response, std::string text) {
    if (callback) callback(success, std::move(response), std::move(text));
}

// Fields absent from the reply keep their defaults; a field of the wrong kind throws.
template <class T>
void ReadField(const nlohmann::json& object, const char* name, T& field) {
    // A JSON null counts as absent. A text where a number is expected makes get throw, which
    // OnBody reports as a parse failure.
    if (const auto found = object.find(name); found != object.end() && !found->is_null()) field = found->get<T>();
}

}  // namespace

GuestLogin::GuestLogin() : deviceId(engine::SettingsStore::Player().GetString(DEVICE_ID_KEY)) {}

GuestLogin& GuestLogin::GetInstance() {
    auto& instance = Slot();
    // The constructor is private, so make_unique could not reach it.
    if (!instance) instance.reset(new GuestLogin());
    return *instance;
}

void GuestLogin::Reset() { Slot().reset(); }

// Writes only the store, not the deviceId member; DoLogin reads the store, so the new id is still
// the one sent.
void GuestLogin::replaceDeviceId(const std::string& newDeviceId) {
    auto& store = engine::SettingsStore::Player();
    store.SetString(DEVICE_ID_KEY, newDeviceId);
    store.Save();
}

void GuestLogin::DoLogin(LoginCallback callback) {
    const auto sdk = LoginSDK::Instance();
    if (!sdk) {
        Call(callback, false, nullptr, "No LoginSDK component in the scene");
        return;
    }
    if (sdk->host.rfind("https://", 0) != 0) {
        engine::Log::Error("Login refused: the login server must be reached over https");
        Call(callback, false, nullptr, "The login server must be reached over https");
        return;
    }
    const framework::HttpHeaders headers = {{"G-Project", sdk->GProject}, {"G-Ver", sdk->GVer}};
    const std::string storedId = engine::SettingsStore::Player().GetString(DEVICE_ID_KEY);
    std::vector<framework::HttpFormField> fields;
    // Without a stored id the form stays empty, "platform" included.
    if (!storedId.empty()) fields = {{"platform", "0"}, {"pid", storedId}};
    framework::HttpTimeouts timeouts;
    timeouts.Connect = std::chrono::seconds(8);
    // Handed over before each request, so a changed setting counts from the next login on.
    sdk->client().SetTrustedCertificates(sdk->trustedCertificates);
    // The lambda holds its own copy of the callback but only a bare this, so the instance must
    // still exist when the reply arrives.
    sdk->client().Send("POST", sdk->host + sdk->loginUrl, headers, framework::HttpBody::Multipart(std::move(fields)),
                       timeouts, [this, callback](const framework::HttpResponse& response) { OnReply(response, callback); });
}

void GuestLogin::OnReply(const framework::HttpResponse& response, const LoginCallback& callback) {
    switch (response.Outcome) {
        case framework::HttpOutcome::Completed:
            // Completed means only that an answer arrived; its status can still be a failure.
            if (response.Succeeded()) {
                engine::Log::Info("Guest login reply: status " + std::to_string(response.StatusCode));
                OnBody(std::string(response.Body.begin(), response.Body.end()), callback);
            } else {
                engine::Log::Error("Login failed: " + std::to_string(response.StatusCode));
                Call(callback, false, nullptr, "Login request failed with status " + std::to_string(response.StatusCode));
            }
            return;
        case framework::HttpOutcome::ConnectTimedOut:
            engine::Log::Error("Connection Timed Out!");
            Call(callback, false, nullptr, "HTTPRequestStates.ConnectionTimedOut");
            return;
        case framework::HttpOutcome::TimedOut:
            engine::Log::Error("Processing the request Timed Out!");
            Call(callback, false, nullptr, "HTTPRequestStates.TimedOut");
            return;
        case framework::HttpOutcome::Failed:
            engine::Log::Error("Request Finished with Error! " +
                               (response.Error.empty() ? std::string("No Exception") : response.Error));
            Call(callback, false, nullptr, "HTTPRequestStates.Error");
            return;
    }
}

void GuestLogin::OnBody(const std::string& body, const LoginCallback& callback) {
    int code = 0;
    std::string message;
    // Everything is read into locals first, so a field that throws halfway leaves the stored
    // device id, uid and token as they were.
    auto data = std::make_shared<LoginResponse>();
    try {
        const auto reply = engine::BoundedJson::ParseOrThrow(body);
        if (!reply.is_object()) throw std::invalid_argument("the reply is not an object");
        ReadField(reply, "code", code);
        ReadField(reply, "message", message);
        // A "data" that is missing or not an object is passed over without an error, and its
        // fields keep their defaults.
        if (const auto found = reply.find("data"); found != reply.end() && found->is_object()) {
            ReadField(*found, "v", data->v);
            ReadField(*found, "token", data->token);
            ReadField(*found, "deviceId", data->deviceId);
            ReadField(*found, "uid", data->uid);
            ReadField(*found, "binds", data->binds);
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Failed to parse login response: ") + error.what());
        Call(callback, false, nullptr, "Failed to parse server response");
        return;
    }
    engine::Log::Info("Guest login reply: code " + std::to_string(code));
    // An HTTP success can still carry a refusal: code 5 with message "banned" reaches the caller
    // as a failure with the text "banned".
    if (code != 0) {
        engine::Log::Error("Login response error: " + message);
        Call(callback, false, nullptr, message);
        return;
    }
    // A reply without an id keeps the old one, so the guest account stays reachable. Save follows
    // at once so that the new id is written out before the callback runs.
    if (!data->deviceId.empty()) {
        deviceId = data->deviceId;
        auto& store = engine::SettingsStore::Player();
        store.SetString(DEVICE_ID_KEY, deviceId);
        store.Save();
    }
    if (!data->uid.empty()) uid = data->uid;
    // The component is looked up again because it may have gone while the request was under way.
    // Unlike the two ids, the token is replaced even by an empty one.
    if (const auto sdk = LoginSDK::Instance()) sdk->currentToken = data->token;
    Call(callback, true, data, "Guest login successful");
}

}  // namespace LoginSDK
