// The one-time migration of a legacy SQLite save of 100,000 rows into the settings store:
// time per run and the process's peak resident memory.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchStorage.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"

namespace {

constexpr int Rows = 100000;

void WriteLegacy(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    const char* tables[] = {"savesOfInt", "savesOfFloat", "savesOfLong", "savesOfString", "savesOfNewDouble"};
    for (const char* table : tables) {
        std::string create = std::string("create table ") + table + "(name TEXT NOT NULL PRIMARY KEY, value)";
        sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    }
    for (int i = 0; i < Rows; ++i) {
        std::string insert = std::string("insert into ") + tables[i % 5] + " values ('key" + std::to_string(i) +
                             "', " + (i % 5 == 3 ? "'text " + std::to_string(i) + "'" : std::to_string(i * 1.5)) + ")";
        sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void BM_MigrateLegacySave(benchmark::State& state) {
    engine::Log::SetEcho(false);
    auto folder = bench_storage::Root() / "ridgefell-migration-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::ApplicationInfo info;
    info.persistentDataPath = folder.string();
    engine::Application::Configure(info);
    const std::string legacy = (folder / "savefile_sqlite.dat").string();
    WriteLegacy(legacy);
    for (auto _ : state) {
        state.PauseTiming();
        engine::SettingsStore::CloseShared();
        std::filesystem::remove(folder / "player_settings.db");
        std::filesystem::remove(folder / "player_settings.db-wal");
        std::ofstream(folder / "savefile_version.txt") << "3";
        state.ResumeTiming();
        Ridgefell::VoPrefs::Init();
    }
    engine::SettingsStore::CloseShared();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["rows"] = Rows;
}
BENCHMARK(BM_MigrateLegacySave)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
