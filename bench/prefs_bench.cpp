// VoPrefs.SaveInt (one settings-store commit per save) and VoPrefs.GetInt with 10 and 100,000
// stored keys, next to a bare SQLite upsert and commit with the same journal settings.
// The files lie where bench/BenchFolder.h puts every file-writing benchmark (memory-backed
// storage unless RIDGEFELL_BENCH_DIR names a disk folder, where each save waits for the disk);
// compare medians of interleaved runs:
//   prefs_bench --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "bench/BenchFolder.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"

namespace {

std::filesystem::path Folder(const std::string& name) {
    auto folder = bench_support::BenchRoot() / ("ridgefell-bench-prefs-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A facade over a settings store that holds `keys` keys.
void PrepareFacade(int keys) {
    engine::Log::SetEcho(false);
    engine::SettingsStore::CloseShared();
    engine::ApplicationInfo info;
    info.persistentDataPath = Folder("facade-" + std::to_string(keys)).string();
    engine::Application::Configure(info);
    Ridgefell::VoPrefs::Init();
    auto& store = engine::SettingsStore::Player();
    for (int i = 0; i < keys; ++i) store.SetInt("key" + std::to_string(i), i);
    store.Save();
}

void BM_VoPrefsSaveInt(benchmark::State& state) {
    PrepareFacade(static_cast<int>(state.range(0)));
    const std::string key = "key7";
    int value = 0;
    for (auto _ : state) Ridgefell::VoPrefs::SaveInt(key, ++value);
    state.SetLabel(bench_support::MediumLabel());
    engine::SettingsStore::CloseShared();
}
BENCHMARK(BM_VoPrefsSaveInt)->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_VoPrefsGetInt(benchmark::State& state) {
    PrepareFacade(static_cast<int>(state.range(0)));
    const std::string key = "key7";
    for (auto _ : state) benchmark::DoNotOptimize(Ridgefell::VoPrefs::GetInt(key, 0));
    state.SetItemsProcessed(state.iterations());
    engine::SettingsStore::CloseShared();
}
BENCHMARK(BM_VoPrefsGetInt)->Arg(10)->Arg(100000);

// The floor: one prepared upsert and one commit per save, WAL journal, full synchronous.
void BM_BareSqliteUpsertCommit(benchmark::State& state) {
    auto path = (Folder("bare-" + std::to_string(state.range(0))) / "bare.db").string();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                     "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO entries VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    for (int i = 0; i < state.range(0); ++i) {
        std::string key = "key" + std::to_string(i);
        sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert, 2, i);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    int value = 0;
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_text(upsert, 1, "key7", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, ++value);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    state.SetLabel(bench_support::MediumLabel());
}
BENCHMARK(BM_BareSqliteUpsertCommit)->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
