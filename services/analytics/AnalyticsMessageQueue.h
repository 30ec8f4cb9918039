#pragma once
// The paced analytics sender: a first-in first-out queue of actions, of which one runs every
// `frameInterval` frames. The queue is bounded: at `capacity` the oldest action is dropped
// (the count of dropped actions is logged). Once more than `backlogThreshold` actions wait, it
// sends every frame, one more action per frame for each further `backlogThreshold` waiting, so
// a backlog drains instead of growing.
// Scene component kept across scene loads: Instance() finds it, or creates the object
// "AnalyticsMessageQueue" with it, and its update step sends. What waits in a queue whose
// component is destroyed (engine reset) is dropped with it. Main thread only; no lock.

#include <deque>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Ridgefell {

class AnalyticsMessageQueue : public engine::Component {
public:
    using Action = std::function<void()>;

    // The live queue, found or made on first use.
    static AnalyticsMessageQueue& Instance();

    // A missing action is ignored.
    void Enqueue(Action action);
    // The per-frame step (the component's update): counts the frame and, on every
    // frameInterval-th frame, runs the oldest action when there is one.
    void SendNext();

    std::size_t Count() const { return queue.size(); }

    int frameInterval = 2;
    std::size_t capacity = 4096;
    std::size_t backlogThreshold = 64;
    // Actions dropped because the queue was full.
    std::size_t DroppedCount() const { return dropped; }

protected:
    void Update() override { SendNext(); }

private:
    static inline engine::Handle<AnalyticsMessageQueue> instance;

    std::deque<Action> queue;
    float curFrameIndex = 0.0f;
    std::size_t dropped = 0;
};

}  // namespace Ridgefell
