/*
 * Spreads bursts of analytics work over frames: Enqueue only stores an action, and SendNext, run
 * once per frame, takes the oldest out and calls them.
 */
#include "services/analytics/AnalyticsMessageQueue.h"

#include <fmt/format.h>

#include <utility>

#include "platform/engine/Find.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace Ridgefell {

AnalyticsMessageQueue& AnalyticsMessageQueue::Instance() {
    if (!instance) instance = engine::FindFirstObjectByType<AnalyticsMessageQueue>();
    if (!instance) instance = engine::SceneObject::Create("AnalyticsMessageQueue")->AddComponent<AnalyticsMessageQueue>();
    engine::DontDestroyOnLoad(instance->sceneObject());
    return *instance;
}

void AnalyticsMessageQueue::Enqueue(Action action) {
    if (!action) return;
    // A capacity of 0 means no bound.
    if (capacity > 0 && queue.size() >= capacity) {
        queue.pop_front();
        ++dropped;
        // The first drop and then every hundredth, so that a flood does not flood the log too.
        if (dropped % 100 == 1)
            engine::Log::Warning(fmt::format("The analytics queue is full ({} events): the oldest was dropped ({} dropped so far).",
                                             capacity, dropped));
    }
    queue.push_back(std::move(action));
}

void AnalyticsMessageQueue::SendNext() {
    curFrameIndex += 1.0f;
    const std::size_t threshold = backlogThreshold > 0 ? backlogThreshold : 1;
    std::size_t sends = 0;
    // With a threshold of 64, 65 waiting actions give 65 / 64 = 1 send this frame and 200 give 3;
    // at 64 or fewer the frame interval decides.
    if (queue.size() > threshold) {
        sends = queue.size() / threshold;
    } else if (curFrameIndex >= static_cast<float>(frameInterval)) {
        sends = 1;
    }
    if (curFrameIndex >= static_cast<float>(frameInterval)) curFrameIndex = 0.0f;
    for (; sends > 0 && !queue.empty(); --sends) {
        // The action leaves the queue before it runs, so it may enqueue others, and one that
        // throws is not run again.
        Action action = std::move(queue.front());
        queue.pop_front();
        action();
    }
}

}  // namespace Ridgefell
