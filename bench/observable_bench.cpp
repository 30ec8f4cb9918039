// Setting an int persistent property that has one listener, next to a bare VoPrefs.SaveInt of
// the same key: the property's own share of a change is its comparison, its event and the
// listener call on top of the facade's save. The store lies where bench/BenchFolder.h puts every
// file-writing benchmark (memory-backed storage), so that the disk's flush does not hide that
// share.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchFolder.h"
#include "persistence/observable/PersistentProperty.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"

namespace {

constexpr int kSets = 1'000'000;
const std::string kKey = "coins";

// The facade over a fresh settings store, closed and removed again at the end.
class BenchFacade {
public:
    explicit BenchFacade(const std::string& name) : folder_("observable-" + name) {
        engine::Log::SetEcho(false);
        engine::SettingsStore::CloseShared();
        engine::ApplicationInfo info;
        info.persistentDataPath = folder_.path().string();
        engine::Application::Configure(info);
        Ridgefell::VoPrefs::Init();
    }
    ~BenchFacade() { engine::SettingsStore::CloseShared(); }

private:
    bench_support::BenchFolder folder_;
};

void BM_IntPersistentPropertySet(benchmark::State& state) {
    BenchFacade facade("property");
    auto property = Ridgefell::IntPersistentProperty::Create(kKey);
    int heard = 0;
    property->AddObserver([&](int value) { heard = value; });
    int value = 0;
    for (auto _ : state) property->Value(++value);
    benchmark::DoNotOptimize(heard);
    state.SetLabel(bench_support::MediumLabel());
}
BENCHMARK(BM_IntPersistentPropertySet)->Iterations(kSets)->Unit(benchmark::kMicrosecond);

void BM_VoPrefsSaveIntSameKey(benchmark::State& state) {
    BenchFacade facade("facade");
    int value = 0;
    for (auto _ : state) Ridgefell::VoPrefs::SaveInt(kKey, ++value);
    state.SetLabel(bench_support::MediumLabel());
}
BENCHMARK(BM_VoPrefsSaveIntSameKey)->Iterations(kSets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
