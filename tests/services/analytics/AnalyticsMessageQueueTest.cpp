#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/services/ServicesFixture.h"

namespace {

using Ridgefell::AnalyticsMessageQueue;

class AnalyticsMessageQueueTest : public ServicesTest {
protected:
    void TearDown() override {
        DrainQueue();
        queue.capacity = savedCapacity;
        queue.backlogThreshold = savedThreshold;
        ServicesTest::TearDown();
    }

    void EnqueueNumbers(int from, int count) {
        for (int i = from; i < from + count; ++i) queue.Enqueue([this, i] { sent.push_back(i); });
    }

    AnalyticsMessageQueue& queue = AnalyticsMessageQueue::Instance();
    const std::size_t savedCapacity = queue.capacity;
    const std::size_t savedThreshold = queue.backlogThreshold;
    std::vector<int> sent;
};

TEST_F(AnalyticsMessageQueueTest, AFullQueueDropsTheOldestAndCountsThem) {
    queue.capacity = 4;
    const std::size_t droppedBefore = queue.DroppedCount();
    EnqueueNumbers(1, 10);
    EXPECT_EQ(queue.Count(), 4u);
    EXPECT_EQ(queue.DroppedCount() - droppedBefore, 6u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);  // not once per drop
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The analytics queue is full (4 events)"));
    DrainQueue();
    EXPECT_EQ(sent, (std::vector<int>{7, 8, 9, 10}));
}

TEST_F(AnalyticsMessageQueueTest, ABacklogDrainsFasterThanOneEverySecondFrame) {
    queue.backlogThreshold = 4;
    EnqueueNumbers(1, 12);
    std::vector<std::size_t> perFrame;
    while (queue.Count() > 0) {
        const std::size_t before = sent.size();
        queue.SendNext();
        perFrame.push_back(sent.size() - before);
    }
    // 12 waiting: three in the first frame, then two, then one a frame while more than 4 wait,
    // and one every second frame from 4 on: 12 frames where the plain pace takes 24.
    ASSERT_GE(perFrame.size(), 5u);
    EXPECT_EQ(std::vector<std::size_t>(perFrame.begin(), perFrame.begin() + 5), (std::vector<std::size_t>{3, 2, 1, 1, 1}));
    EXPECT_EQ(perFrame.size(), 12u);
    for (std::size_t i = 0; i + 1 < sent.size(); ++i) EXPECT_EQ(sent[i] + 1, sent[i + 1]);  // order kept
}

// The queue is the object "AnalyticsMessageQueue" of the kept scene, made by the first event;
// its own update sends one event every second frame, in the order logged, across scene loads.
TEST(AnalyticsMessageQueueFrames, EventsLeaveEverySecondFrameFromTheQueuesOwnUpdate) {
    engine::ResetEngine();
    engine::FrameDriver driver;
    const auto sink = std::make_shared<Ridgefell::RecordingAnalyticsSink>();
    Ridgefell::VoAnalytics::SetSink(sink);
    for (const char* name : {"A", "B", "C"}) Ridgefell::VoAnalytics::LogEvent(name);
    const auto object = engine::SceneObject::Find("AnalyticsMessageQueue");
    ASSERT_TRUE(object);
    while (engine::SceneManager::sceneCount() > 0)
        engine::SceneManager::UnloadScene(engine::SceneManager::GetSceneAt(0));
    std::vector<std::string> sentAt;
    for (int frame = 1; frame <= 7; ++frame) {
        const std::size_t before = sink->events().size();
        driver.Step(0.02f);
        for (std::size_t i = before; i < sink->events().size(); ++i)
            sentAt.push_back(std::to_string(frame) + sink->events()[i].name);
    }
    EXPECT_TRUE(object);
    EXPECT_EQ(sentAt, (std::vector<std::string>{"2A", "4B", "6C"}));
    engine::ResetEngine();
}

}  // namespace
