/*
 * Keeps the channels, scheduled notifications and last id in one static state. Registering,
 * cancelling and sending all pass through Call first, which records the text and throws when the
 * record refuses it. The state is changed only after that, which is why a failed call leaves it as
 * it was.
 */
#include "platform/sdk/NotificationSdk.h"

#include <map>

#include "platform/sdk/ServiceError.h"

namespace sdk {

namespace {

struct State {
    std::map<std::string, NotificationChannel> channels;
    std::vector<Notification> scheduled;
    int lastId = 0;
};

State& Service() {
    static State state;
    return state;
}

void Call(std::string call) {
    if (!NotificationSdk::Record().Add(std::move(call))) throw ServiceError("The notification service");
}

}  // namespace

void NotificationSdk::RegisterChannel(const NotificationChannel& channel) {
    Call("channel " + channel.id);
    Service().channels[channel.id] = channel;
}

void NotificationSdk::CancelAllNotifications() {
    Call("cancel all");
    // The id counter is left alone: after two sends and a cancel, the next id is 3.
    Service().scheduled.clear();
}

int NotificationSdk::SendNotification(const Notification& notification, const std::string& channelId) {
    Call("send " + channelId + " #" + std::to_string(notification.number) + " " + notification.title);
    // The channel id appears only in the recorded text; the kept notification does not carry it.
    Service().scheduled.push_back(notification);
    return ++Service().lastId;
}

std::vector<Notification> NotificationSdk::Scheduled() { return Service().scheduled; }

std::optional<NotificationChannel> NotificationSdk::Channel(const std::string& id) {
    const auto found = Service().channels.find(id);
    if (found == Service().channels.end()) return std::nullopt;
    return found->second;
}

CallRecord& NotificationSdk::Record() {
    static auto& record = *new CallRecord;  // never destroyed: see CallRecord.h
    return record;
}

void NotificationSdk::Reset() {
    // Ids start from 1 again.
    Service() = State{};
    Record().Clear();
}

}  // namespace sdk
