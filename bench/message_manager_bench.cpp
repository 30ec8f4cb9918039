// Actions handed to the main thread: 10^6 actions enqueued from four threads while the main
// thread drains, through the main-thread queues beside a bare mutex-protected std::deque of
// std::function drained the same way (one item taken under the lock, run after it). The
// counter is the time per action, enqueue and run together.

#include <benchmark/benchmark.h>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/EngineReset.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "services/queues/MessageManager.h"

namespace {

constexpr int kThreads = 4;
constexpr int kActions = 1'000'000;

// The queues with their per-frame drain callable directly, so that only the queue is timed.
class DrainableQueues : public Vostra::MessageManager {
public:
    void DrainOnce() { Update(); }
};

class BareQueue {
public:
    void Add(std::function<void()> action) {
        const std::lock_guard guard(lock_);
        items_.push_back(std::move(action));
    }
    void DrainOnce() {
        std::function<void()> item;
        {
            const std::lock_guard guard(lock_);
            if (items_.empty()) return;
            item = std::move(items_.front());
            items_.pop_front();
        }
        item();
    }

private:
    std::mutex lock_;
    std::deque<std::function<void()>> items_;
};

template <class Enqueue, class Drain>
void RunFromFourThreads(Enqueue enqueue, Drain drain) {
    std::atomic<int> ran{0};
    std::vector<std::jthread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([&] {
            for (int i = 0; i < kActions / kThreads; ++i) enqueue([&ran] { ran.fetch_add(1, std::memory_order_relaxed); });
        });
    while (ran.load(std::memory_order_relaxed) < kActions) drain();
}

void SetPerAction(benchmark::State& state) {
    state.counters["per_action"] =
        benchmark::Counter(kActions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_MessageManagerFromFourThreads(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::ResetEngine();
    // Reached once through its handle, as a caller holding the component does.
    DrainableQueues& queues = *engine::SceneObject::Create("Queues")->AddComponent<DrainableQueues>();
    for (auto _ : state)
        RunFromFourThreads([&](std::function<void()> action) { queues.AddActionToQueue(std::move(action), Vostra::MessageManager::updateQueue); },
                           [&] { queues.DrainOnce(); });
    SetPerAction(state);
    engine::ResetEngine();
}
BENCHMARK(BM_MessageManagerFromFourThreads)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareDequeFromFourThreads(benchmark::State& state) {
    BareQueue queue;
    for (auto _ : state)
        RunFromFourThreads([&](std::function<void()> action) { queue.Add(std::move(action)); }, [&] { queue.DrainOnce(); });
    SetPerAction(state);
}
BENCHMARK(BM_BareDequeFromFourThreads)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
