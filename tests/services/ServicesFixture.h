#pragma once
// A fresh persistent-data folder per test with the shared settings stores closed around it,
// the analytics queue drained and a recording analytics sink.

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"
#include "services/analytics/AnalyticsMessageQueue.h"
#include "services/analytics/VoAnalytics.h"
#include "tests/support/TempFolder.h"

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::SettingsStore::CloseShared();
        engine::ApplicationInfo info;
        info.persistentDataPath = folder.File("persistent");
        info.dataPath = folder.File("game");
        engine::Application::Configure(info);
        DrainQueue();
        Ridgefell::VoAnalytics::SetSink(sink);
    }
    void TearDown() override {
        DrainQueue();
        engine::SettingsStore::CloseShared();
    }

    static void DrainQueue() {
        auto& queue = Ridgefell::AnalyticsMessageQueue::Instance();
        while (queue.Count() > 0) queue.SendNext();
    }

    testing_support::TempFolder folder;
    engine::LogCapture log;
    std::shared_ptr<Ridgefell::RecordingAnalyticsSink> sink = std::make_shared<Ridgefell::RecordingAnalyticsSink>();
};
