// One analytics event from VoAnalytics.LogEvent to the recording outside services, with the
// A/B tag read, the paced queue and the fan-out's readiness and editor checks on, beside the
// same three service calls made directly. The settings store that holds the tag lies where
// bench/BenchFolder.h puts every file-writing benchmark.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchFolder.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "platform/sdk/DesignEventSdk.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "platform/settings/SettingsStore.h"
#include "services/analytics/AnalyticsFanout.h"
#include "services/analytics/AnalyticsMessageQueue.h"
#include "services/analytics/VoAnalytics.h"
#include "services/remoteconfig/CloudServicesSDK.h"

namespace {

// Two benchmarks send the same batch of events by different routes into the recordings that the
// three services share. A BenchServices object has to exist first, because it sets the data
// folder, writes the tag and marks the services ready. The full route then installs its sink, logs
// event by event and pumps the queue until it is empty. Both routes clear the recordings after
// each iteration with the clock stopped, so neither the clearing nor a growing record enters the
// figures.
constexpr int kEvents = 100'000;

class BenchServices {
public:
    // The order matters: the shared settings store is closed, then the data path is configured,
    // and only then is the tag written, so that the write goes to a store under the bench folder.
    BenchServices() : folder_("analytics") {
        engine::Log::SetEcho(false);
        engine::SettingsStore::CloseShared();
        engine::ApplicationInfo info;
        info.persistentDataPath = folder_.path().string();
        engine::Application::Configure(info);
        engine::SettingsStore::Framework().SetString("UserTestTag", "B2");
        Demo1::Runtime::CloudServicesSDK::Instance().IsInitialized = true;
        sdk::SocialNetworkSdk::Init();
        Clear();
    }
    // This body runs before folder_ is destroyed, so the store is closed while its folder is still
    // held.
    ~BenchServices() { engine::SettingsStore::CloseShared(); }
    static void Clear() {
        sdk::CloudAnalyticsSdk::Record().Clear();
        sdk::DesignEventSdk::Record().Clear();
        sdk::SocialNetworkSdk::Record().Clear();
    }

private:
    bench_support::BenchFolder folder_;
};

void SetPerEvent(benchmark::State& state) {
    // An inverted rate gives seconds per event: five iterations of 100,000 events in one second
    // show as 2 microseconds.
    state.counters["per_event"] =
        benchmark::Counter(kEvents, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(bench_support::MediumLabel());
}

void BM_VoAnalyticsLogEventToServices(benchmark::State& state) {
    BenchServices services;
    Ridgefell::VoAnalytics::SetSink(std::make_shared<Ridgefell::AnalyticsFanout>());
    auto& queue = Ridgefell::AnalyticsMessageQueue::Instance();
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) {
            Ridgefell::VoAnalytics::LogEvent("Level", "area", std::string("lake"));
            // One send follows each logged event, and the loop below drains what is left, so no
            // iteration leaves events for the next.
            queue.SendNext();
        }
        while (queue.Count() > 0) queue.SendNext();
        state.PauseTiming();
        BenchServices::Clear();
        state.ResumeTiming();
    }
    SetPerEvent(state);
}
BENCHMARK(BM_VoAnalyticsLogEventToServices)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_DirectServiceCalls(benchmark::State& state) {
    BenchServices services;
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) {
            // The names are already joined, with B2 in front, so this route pays for neither the
            // tag read nor the joining.
            sdk::CloudAnalyticsSdk::LogEvent("B2Level", "area", std::string("lake"));
            sdk::DesignEventSdk::AddDesignEvent("B2Level:area:lake");
            sdk::SocialNetworkSdk::LogAppEvent("B2Level_area", {{"lake", "lake"}});
        }
        state.PauseTiming();
        BenchServices::Clear();
        state.ResumeTiming();
    }
    SetPerEvent(state);
}
BENCHMARK(BM_DirectServiceCalls)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
