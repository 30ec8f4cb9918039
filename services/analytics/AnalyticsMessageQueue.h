#pragma once
// The paced analytics sender: a first-in first-out queue of actions, of which at most one runs
// every `frameInterval` frames, whatever the backlog. The frame loop calls SendNext() once per
// frame. Main thread only; no lock.

#include <deque>
#include <functional>

namespace Ridgefell {

class AnalyticsMessageQueue {
public:
    using Action = std::function<void()>;

    static AnalyticsMessageQueue& Instance();

    // A missing action is ignored.
    void Enqueue(Action action);
    // The per-frame step: counts the frame and, on every frameInterval-th frame, runs the
    // oldest action when there is one.
    void SendNext();

    std::size_t Count() const { return queue.size(); }

    int frameInterval = 2;

private:
    AnalyticsMessageQueue() = default;

    std::deque<Action> queue;
    float curFrameIndex = 0.0f;
};

}  // namespace Ridgefell
