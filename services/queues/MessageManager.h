#pragma once
// Hands work to the main thread. Any thread may put a no-argument action into one of three
// first-in first-out queues; the component takes at most one item from each queue per tick of
// that queue's frame phase (update, fixed step, late update) and runs it on the main thread.
//
// Contract:
// - Enqueue from any thread. Each queue has its own lock; an item is taken out under the lock
//   and run after the lock is released, so an item may enqueue anywhere and other threads are
//   never held up by a running item.
// - A null action or an unknown queue identifier is logged and nothing is queued; no
//   exception reaches the caller.
// - An item that throws is logged as an error; it is not run again and the queue goes on.
// - The queues live as long as the component; nothing drains them when it goes away, and the
//   delay routines it owns end with it.
// One per game, in the first scene; reached as MessageManager::instance().

#include <array>
#include <deque>
#include <functional>
#include <mutex>

#include "foundations/singleton/Singleton.h"
#include "platform/engine/Routine.h"

namespace Vostra {

class MessageManager : public Singleton<MessageManager> {
public:
    using Action = std::function<void()>;

    static constexpr int totalQueueCount = 3;
    static constexpr int updateQueue = 0;
    static constexpr int fixedUpdateQueue = 1;
    static constexpr int lateUpdateQueue = 2;

    // Queues the action itself.
    void AddActionToQueue(Action action, int queueId);
    // When the item's turn comes, starts a routine that waits `delay` seconds of real time
    // (ignoring the time scale) and then runs the action.
    void AddActionToQueueWithDelay(Action action, int queueId, float delay);
    // With `cycles` below 1 the same as AddActionToQueue; otherwise the item, when its turn
    // comes, queues the action again with one cycle less, so it passes cycles + 1 times
    // through the queue.
    void AddActionToQueueWithDelayCycle(Action action, int queueId, int cycles);

    // Empties the three queues; called when the component wakes.
    virtual void Initialize();
    // The routine behind a delayed item: waits `delay` real seconds, then runs the action.
    engine::Routine InvokeActionWithDelay(Action action, float delay);

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    struct ActionQueue {
        std::mutex lock;
        std::deque<Action> items;
    };

    // The null and identifier checks shared by the three enqueue operations.
    bool Accepts(const Action& action, int queueId) const;
    void Push(int queueId, Action item);
    void Drain(int queueId);

    std::array<ActionQueue, totalQueueCount> actionQueues;
};

}  // namespace Vostra
