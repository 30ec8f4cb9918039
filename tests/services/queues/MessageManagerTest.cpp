/*
 * Checks the queues that carry actions to the main thread: one each for update, late update and
 * fixed update, from which a tick runs at most one item. Delayed actions go in as wrapper items,
 * so their wait begins when the wrapper's turn comes, not when they are added. The tests step
 * frames by hand and compare the order of the labels in ran.
 */
#include "services/queues/MessageManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using Vostra::MessageManager;

// The base fixture is constructed before these members, so the engine is ready when the manager is
// attached to its scene object.
class MessageManagerTest : public engine_test::EngineTest {
protected:
    MessageManagerTest() { engine::Log::SetEcho(false); }

    // The label is captured by copy, because the action runs frames after this call has returned.
    MessageManager::Action Note(std::string label) {
        return [this, label] { ran.push_back(label); };
    }
    // One frame without a fixed step (the fixed step is 0.02 s).
    void Frame() { driver.Step(0.001f); }

    engine::Handle<MessageManager> manager = engine::SceneObject::Create("Queues")->AddComponent<MessageManager>();
    std::vector<std::string> ran;
    engine::LogCapture log;
};

TEST_F(MessageManagerTest, RunsOneItemPerQueuePerTickInOrder) {
    for (const char* label : {"a", "b", "c"}) manager->AddActionToQueue(Note(label), MessageManager::updateQueue);
    manager->AddActionToQueue(Note("late"), MessageManager::lateUpdateQueue);
    Frame();
    // Each queue has its own turn, so "late" runs in the same frame as "a" and doesn't wait behind
    // "b" and "c".
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "late"}));
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "late", "b", "c"}));
}

TEST_F(MessageManagerTest, FixedQueueDrainsOncePerPhysicsStep) {
    for (const char* label : {"1", "2", "3"}) manager->AddActionToQueue(Note(label), MessageManager::fixedUpdateQueue);
    Frame();
    EXPECT_TRUE(ran.empty());
    // 2.5 steps of 0.02 s make 0.05 s, enough for two fixed steps and not for a third, so "3"
    // stays in the queue.
    driver.Step(2.5f * engine::Time::fixedDeltaTime());  // two fixed steps
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "2"}));
}

TEST_F(MessageManagerTest, RefusedRequestsAreLoggedAndQueueNothing) {
    struct Case {
        bool nullAction;
        int queueId;
        engine::LogLevel level;
        std::string message;
    };
    // The first row has both faults, a null action and an unknown queue. It expects the null
    // warning, so the action is checked before the queue id.
    const std::vector<Case> cases = {
        {true, 7, engine::LogLevel::Warning, "[MessageManager] The Action Is Null, Which Will Be Added To Queue7"},
        {true, 0, engine::LogLevel::Warning, "[MessageManager] The Action Is Null, Which Will Be Added To Queue0"},
        {false, -1, engine::LogLevel::Error, "[MessageManager] Action Will Added To Unknow QueueId: -1"},
        {false, 3, engine::LogLevel::Error, "[MessageManager] Action Will Added To Unknow QueueId: 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        log.Clear();
        const MessageManager::Action action = c.nullAction ? MessageManager::Action{} : Note("ran");
        manager->AddActionToQueue(action, c.queueId);
        manager->AddActionToQueueWithDelay(action, c.queueId, 0.1f);
        manager->AddActionToQueueWithDelayCycle(action, c.queueId, 2);
        // The three ways of adding share one check and one message, hence three equal entries. The
        // total below rules out a further message at another level.
        EXPECT_EQ(log.Messages(c.level), std::vector<std::string>(3, c.message));
        EXPECT_EQ(log.Entries().size(), 3u);
    }
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(ran.empty());
}

// The action runs on tick cycles + 1, and negative counts are treated as 0: -2 and 0 run on tick
// 1, 1 on tick 2, 2 on tick 3.
TEST_F(MessageManagerTest, DelayCycleRunsOnTheTickAfterItsCycles) {
    struct Case {
        int cycles;
        int runsOnTick;
    };
    for (const Case c : {Case{-2, 1}, Case{0, 1}, Case{1, 2}, Case{2, 3}}) {
        SCOPED_TRACE(c.cycles);
        ran.clear();
        manager->AddActionToQueueWithDelayCycle(Note("x"), MessageManager::updateQueue, c.cycles);
        for (int tick = 1; tick < c.runsOnTick; ++tick) {
            Frame();
            EXPECT_TRUE(ran.empty()) << "tick " << tick;
        }
        Frame();
        EXPECT_EQ(ran.size(), 1u);
    }
}

TEST_F(MessageManagerTest, DelayCountsRealTimeFromTheItemsTurnWhateverTheTimeScale) {
    // With game time stopped, a wait counted in scaled time would never end.
    engine::Time::SetTimeScale(0.0f);
    manager->AddActionToQueue(Note("front"), MessageManager::updateQueue);
    manager->AddActionToQueueWithDelay(Note("delayed"), MessageManager::updateQueue, 2.5f);
    Frame();  // runs "front"
    driver.Step(1.0f);  // the wrapper's turn: the wait of 2.5 s starts now
    driver.Step(1.0f);
    driver.Step(1.0f);
    // 3 s have passed since the action was added but only 2 s since its wrapper's turn, so a wait
    // counted from the call would already have run it.
    EXPECT_EQ(ran, (std::vector<std::string>{"front"}));
    // Brings the wait to 2.6 s, past the 2.5 s asked for.
    driver.Step(0.6f);
    EXPECT_EQ(ran, (std::vector<std::string>{"front", "delayed"}));
}

TEST_F(MessageManagerTest, ThrowingItemIsLoggedAndTheQueueGoesOn) {
    manager->AddActionToQueue([] { throw std::runtime_error("boom"); }, MessageManager::updateQueue);
    manager->AddActionToQueue(Note("next"), MessageManager::updateQueue);
    // The failing item is taken off the queue and uses up this tick; "next" runs on the following
    // one.
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"next"}));
}

TEST_F(MessageManagerTest, ItemMayEnqueueIntoItsOwnQueue) {
    // The inner call happens while the queue is running this item, so a plain lock held around the
    // action could hang here. The new item goes to the back and waits for its own tick.
    manager->AddActionToQueue([this] { manager->AddActionToQueue(Note("inner"), MessageManager::updateQueue); },
                              MessageManager::updateQueue);
    Frame();
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"inner"}));
}

TEST_F(MessageManagerTest, ActionsFromOtherThreadsRunOnTheMainThreadInEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> offMain{0};
    // One list per writer, filled by the actions on the main thread, so the lists need no lock.
    std::vector<std::vector<int>> seen(kThreads);
    {
        // The threads are joined when this block ends, so all 800 actions are queued before the
        // first frame.
        std::vector<std::jthread> writers;
        for (int t = 0; t < kThreads; ++t)
            writers.emplace_back([&, t] {
                for (int i = 0; i < kPerThread; ++i)
                    manager->AddActionToQueue(
                        [&, t, i] {
                            if (std::this_thread::get_id() != mainThread) ++offMain;
                            seen[static_cast<std::size_t>(t)].push_back(i);
                        },
                        MessageManager::updateQueue);
            });
    }
    // At one item per tick, 800 items need 800 frames.
    for (int i = 0; i < kThreads * kPerThread; ++i) Frame();
    EXPECT_EQ(offMain.load(), 0);
    std::vector<int> expected(kPerThread);
    for (int i = 0; i < kPerThread; ++i) expected[static_cast<std::size_t>(i)] = i;
    // Only the order within a thread is promised. How the four threads interleave is left open.
    for (const auto& list : seen) EXPECT_EQ(list, expected);
}

TEST_F(MessageManagerTest, DelayRoutineEndsWithTheComponent) {
    manager->AddActionToQueueWithDelay(Note("delayed"), MessageManager::updateQueue, 0.5f);
    // Gives the wrapper its turn, so the wait of 0.5 s is already running when the object is
    // destroyed.
    Frame();
    engine::DestroyImmediate(manager->sceneObject());
    // Two seconds pass, well beyond the wait: the routine has to end with its component and not
    // run the action later.
    driver.Step(1.0f);
    driver.Step(1.0f);
    EXPECT_TRUE(ran.empty());
}

}  // namespace
