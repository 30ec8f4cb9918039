#include "services/queues/MessageManager.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "services/adverts/VoAds.h"

namespace Vostra {

bool MessageManager::Accepts(const Action& action, int queueId) const {
    if (!action) {
        engine::Log::Warning("[MessageManager] The Action Is Null, Which Will Be Added To Queue" + std::to_string(queueId));
        return false;
    }
    if (queueId < 0 || queueId >= totalQueueCount) {
        engine::Log::Error("[MessageManager] Action Will Added To Unknow QueueId: " + std::to_string(queueId));
        return false;
    }
    return true;
}

void MessageManager::Push(int queueId, Action item) {
    ActionQueue& queue = actionQueues[static_cast<std::size_t>(queueId)];
    const std::lock_guard guard(queue.lock);
    queue.items.push_back(std::move(item));
}

void MessageManager::AddActionToQueue(Action action, int queueId) {
    if (Accepts(action, queueId)) Push(queueId, std::move(action));
}

void MessageManager::AddActionToQueueWithDelay(Action action, int queueId, float delay) {
    if (!Accepts(action, queueId)) return;
    Push(queueId, [this, action = std::move(action), delay]() mutable {
        StartRoutine(InvokeActionWithDelay(std::move(action), delay));
    });
}

void MessageManager::AddActionToQueueWithDelayCycle(Action action, int queueId, int cycles) {
    if (!Accepts(action, queueId)) return;
    if (cycles < 1) {
        Push(queueId, std::move(action));
        return;
    }
    Push(queueId, [this, action = std::move(action), queueId, cycles]() mutable {
        AddActionToQueueWithDelayCycle(std::move(action), queueId, cycles - 1);
    });
}

engine::Routine MessageManager::InvokeActionWithDelay(Action action, float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    action();
}

void MessageManager::Initialize() {
    for (ActionQueue& queue : actionQueues) {
        const std::lock_guard guard(queue.lock);
        queue.items.clear();
    }
}

void MessageManager::Awake() {
    Initialize();
    VoAds::Initialize();
}

void MessageManager::Drain(int queueId) {
    Action item;
    {
        ActionQueue& queue = actionQueues[static_cast<std::size_t>(queueId)];
        const std::lock_guard guard(queue.lock);
        if (queue.items.empty()) return;
        item = std::move(queue.items.front());
        queue.items.pop_front();
    }
    try {
        item();
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("[MessageManager] A queued action failed: ") + failure.what());
    } catch (...) {
        engine::Log::Error("[MessageManager] A queued action failed.");
    }
}

void MessageManager::Update() { Drain(updateQueue); }
void MessageManager::FixedUpdate() { Drain(fixedUpdateQueue); }
void MessageManager::LateUpdate() { Drain(lateUpdateQueue); }

}  // namespace Vostra
