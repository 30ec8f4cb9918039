// The one-time migration of a legacy SQLite save into the settings store at 25,000, 400,000 and
// 1,000,000 rows: time per row and the process's peak resident memory after each size (sizes
// run in rising order, so each peak belongs to its size). The reference in the same run reads
// the same legacy rows with bare SQLite and writes them into a bare settings table of the same
// shape in one transaction: the work that any migration has to do.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchFolder.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"

namespace {

const char* const kTables[] = {"savesOfInt", "savesOfFloat", "savesOfLong", "savesOfString", "savesOfNewDouble"};

void WriteLegacy(const std::string& path, int rows) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    for (const char* table : kTables) {
        std::string create = std::string("create table ") + table + "(name TEXT NOT NULL PRIMARY KEY, value)";
        sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    }
    for (int i = 0; i < rows; ++i) {
        std::string insert = std::string("insert into ") + kTables[i % 5] + " values ('key" + std::to_string(i) +
                             "', " + (i % 5 == 3 ? "'text " + std::to_string(i) + "'" : std::to_string(i * 1.5)) + ")";
        sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

double PeakResidentMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Report(benchmark::State& state, int rows) {
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["us_per_row"] = benchmark::Counter(static_cast<double>(state.iterations()) * rows,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                      benchmark::Counter::OneK::kIs1000);
    state.counters["peak_rss_MB"] = PeakResidentMB();
    state.SetLabel(bench_support::MediumLabel());
}

void BM_MigrateLegacySave(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    engine::Log::SetEcho(false);
    bench_support::BenchFolder folder("migration-" + std::to_string(rows));
    engine::ApplicationInfo info;
    info.persistentDataPath = folder.path().string();
    engine::Application::Configure(info);
    WriteLegacy(folder.File("savefile_sqlite.dat"), rows);
    for (auto _ : state) {
        state.PauseTiming();
        engine::SettingsStore::CloseShared();
        std::filesystem::remove(folder.File("player_settings.db"));
        std::filesystem::remove(folder.File("player_settings.db-wal"));
        std::ofstream(folder.File("savefile_version.txt")) << "3";
        state.ResumeTiming();
        Ridgefell::VoPrefs::Init();
        engine::SettingsStore::CloseShared();  // the settings store's memory is part of the cost
    }
    Report(state, rows);
}

// Bare SQLite: every legacy row read and written into a settings table of the same shape
// (WAL, full synchronous, one transaction).
void BM_BareSqliteCopy(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    bench_support::BenchFolder folder("migration-bare-" + std::to_string(rows));
    WriteLegacy(folder.File("legacy.db"), rows);
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(folder.File("settings.db"));
        std::filesystem::remove(folder.File("settings.db-wal"));
        state.ResumeTiming();
        sqlite3* legacy = nullptr;
        sqlite3* settings = nullptr;
        sqlite3_open(folder.File("legacy.db").c_str(), &legacy);
        sqlite3_open(folder.File("settings.db").c_str(), &settings);
        sqlite3_exec(settings, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                               "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
                               "BEGIN;",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* put = nullptr;
        sqlite3_prepare_v2(settings, "INSERT OR REPLACE INTO entries VALUES(?1, ?2, ?3)", -1, &put, nullptr);
        for (const char* table : kTables) {
            sqlite3_stmt* select = nullptr;
            sqlite3_prepare_v2(legacy, (std::string("SELECT * FROM ") + table).c_str(), -1, &select, nullptr);
            while (sqlite3_step(select) == SQLITE_ROW) {
                sqlite3_bind_value(put, 1, sqlite3_column_value(select, 0));
                sqlite3_bind_int(put, 2, 0);
                sqlite3_bind_value(put, 3, sqlite3_column_value(select, 1));
                sqlite3_step(put);
                sqlite3_reset(put);
            }
            sqlite3_finalize(select);
        }
        sqlite3_finalize(put);
        sqlite3_exec(settings, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(settings);
        sqlite3_close(legacy);
    }
    Report(state, rows);
}

// Rising sizes, the migration before its reference at each size.
BENCHMARK(BM_MigrateLegacySave)->Arg(25'000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareSqliteCopy)->Arg(25'000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MigrateLegacySave)->Arg(400'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareSqliteCopy)->Arg(400'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MigrateLegacySave)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BareSqliteCopy)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
