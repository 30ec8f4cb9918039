// Settings store: set + Save of one int and get of one int on stores of 10 and 100,000 keys,
// next to a bare SQLite INSERT OR REPLACE + commit on a database of the same kind, both where
// bench/BenchFolder.h puts every file-writing benchmark.

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <string>

#include "bench/BenchFolder.h"
#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"

namespace {

// A fresh folder for one benchmark run, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp fills in the six X characters in place, so it needs the mutable buffer of a
        // named string.
        std::string pattern = (bench_support::BenchRoot() / "settings-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    std::string File(const char* name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

std::string Key(int index) { return "key " + std::to_string(index); }

void Fill(engine::SettingsStore& store, int keys) {
    for (int i = 0; i < keys; ++i) store.SetInt(Key(i), i);
    store.Save();
}

void SetAndSaveInt(benchmark::State& state) {
    ScratchFolder folder;
    // Declared after the folder, so the store is destroyed first and its file is closed by the
    // time the folder is removed.
    engine::SettingsStore store(folder.File("settings.db"));
    Fill(store, static_cast<int>(state.range(0)));
    int value = 0;
    for (auto _ : state) {
        // Key 5 is already there from Fill at either size, so this overwrites and the store keeps
        // its size while the loop runs. The growing value gives each Save a real change.
        store.SetInt(Key(5), ++value);
        store.Save();
    }
}

void GetInt(benchmark::State& state) {
    ScratchFolder folder;
    engine::SettingsStore store(folder.File("settings.db"));
    Fill(store, static_cast<int>(state.range(0)));
    // Built once outside the loop, so that the timing covers the lookup and not the building of
    // the string.
    const std::string key = Key(5);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(key));
}

// A step that succeeds reports DONE or ROW, not OK, so all three pass. Anything else aborts, so a
// broken reference run cannot report a time.
void Check(int code, sqlite3* db) {
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) {
        engine::Log::Error(sqlite3_errmsg(db));
        std::abort();
    }
}

// One step is enough because the statements given here return no rows. The reset makes the
// statement ready to be bound and run again.
void Step(sqlite3_stmt* statement, sqlite3* db) {
    Check(sqlite3_step(statement), db);
    sqlite3_reset(statement);
}

// The same table and pragmas as the store, driven by hand.
void BareSqliteInsertCommit(benchmark::State& state) {
    ScratchFolder folder;
    sqlite3* db = nullptr;
    Check(sqlite3_open(folder.File("bare.db").c_str(), &db), db);
    Check(sqlite3_exec(db,
                       "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                       "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
                       " WITHOUT ROWID;",
                       nullptr, nullptr, nullptr), db);
    sqlite3_stmt *begin, *insert, *commit;
    // Statements are prepared once, so the loop times their execution and not the parsing of SQL.
    Check(sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr), db);
    Check(sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr), db);
    Check(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, 0, ?2)", -1,
                             &insert, nullptr), db);
    auto put = [&](const std::string& key, int value) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the key must live until
        // the step is done. A temporary such as Key(i) does, as it lasts to the end of the whole
        // call expression.
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, value);
        Step(insert, db);
    };
    // The fill is one transaction, so 100,000 rows cost one commit; the timed loop below commits
    // after every row.
    Step(begin, db);
    for (int i = 0; i < state.range(0); ++i) put(Key(i), i);
    Step(commit, db);

    const std::string key = Key(5);
    int value = 0;
    for (auto _ : state) {
        Step(begin, db);
        put(key, ++value);
        Step(commit, db);
    }
    // Statements go before the connection, because sqlite3_close refuses to close while any of
    // them is left.
    for (sqlite3_stmt* statement : {begin, insert, commit}) sqlite3_finalize(statement);
    sqlite3_close(db);
}

BENCHMARK(BareSqliteInsertCommit)->Arg(10)->Arg(100000);
BENCHMARK(SetAndSaveInt)->Arg(10)->Arg(100000);
BENCHMARK(GetInt)->Arg(10)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
