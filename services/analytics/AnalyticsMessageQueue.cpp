#include "services/analytics/AnalyticsMessageQueue.h"

#include <utility>

namespace Ridgefell {

AnalyticsMessageQueue& AnalyticsMessageQueue::Instance() {
    static AnalyticsMessageQueue instance;
    return instance;
}

void AnalyticsMessageQueue::Enqueue(Action action) {
    if (action) queue.push_back(std::move(action));
}

void AnalyticsMessageQueue::SendNext() {
    curFrameIndex += 1.0f;
    if (curFrameIndex < static_cast<float>(frameInterval)) return;
    curFrameIndex = 0.0f;
    if (queue.empty()) return;
    Action action = std::move(queue.front());
    queue.pop_front();
    action();
}

}  // namespace Ridgefell
