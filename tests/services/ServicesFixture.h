#pragma once
// The save folder fixture (fresh persistent-data folder, shared settings stores closed around
// it, log capture) with the analytics queue drained and a recording analytics sink.

#include <memory>

#include "services/analytics/AnalyticsMessageQueue.h"
#include "services/analytics/VoAnalytics.h"
#include "tests/persistence/SaveFolderFixture.h"

class ServicesTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        DrainQueue();
        Ridgefell::VoAnalytics::SetSink(sink);
    }
    void TearDown() override {
        DrainQueue();
        SaveFolderTest::TearDown();
    }

    static void DrainQueue() {
        auto& queue = Ridgefell::AnalyticsMessageQueue::Instance();
        while (queue.Count() > 0) queue.SendNext();
    }

    std::shared_ptr<Ridgefell::RecordingAnalyticsSink> sink = std::make_shared<Ridgefell::RecordingAnalyticsSink>();
};
