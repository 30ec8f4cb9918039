/*
 * Reads, writes, checks and replaces the files of a save transfer. Read and Write turn
 * std::system_error into a false or empty result with a reason; other exceptions pass through.
 * Copy and ReplaceLegacySave are built on them, and IsReadableDatabase looks at a file without
 * changing it.
 */
#include "persistence/cloud/SaveTransferFiles.h"

#include <filesystem>
#include <sqlite3.h>
#include <system_error>

#include "persistence/prefs/VoPrefs.h"
#include "persistence/sqlite/SqliteStoreParts.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/WholeFile.h"
#include "platform/settings/SqliteHandles.h"

namespace Ridgefell::SaveTransferFiles {

std::string PathOf(std::string_view fileName) { return SqliteStoreParts::PersistentPath(std::string(fileName)); }

std::string LegacySavePath() { return PathOf(VoPrefs::SavefileSqliteName); }

std::optional<std::string> Read(const std::string& path, std::string& problem) {
    try {
        return engine::WholeFile::Read(path, engine::FileKind::Save);
    } catch (const std::system_error& error) {
        problem = error.what();
        return std::nullopt;
    }
}

bool Write(const std::string& path, std::string_view contents, std::string& problem) {
    try {
        engine::AtomicFile::Write(path, contents);
        return true;
    } catch (const std::system_error& error) {
        problem = error.what();
        return false;
    }
}

// Holds the whole file in memory between the two steps. A failed read leaves `to` untouched, and
// `problem` then carries the read's reason.
bool Copy(const std::string& from, const std::string& to, std::string& problem) {
    std::optional<std::string> contents = Read(from, problem);
    return contents && Write(to, *contents, problem);
}

bool IsReadableDatabase(const std::string& path, std::string& problem) {
    std::error_code error;
    // The call has to come first because it sets `error`. On failure it returns the largest value,
    // not 0, so both tests are needed.
    if (std::filesystem::file_size(path, error) == 0 || error) {
        problem = "the save file is empty or missing: " + path;
        return false;
    }
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // sqlite3_open_v2 usually hands back a handle even when it fails, so the handle is wrapped
    // before `opened` is tested; sqlite3_errmsg can then still give the reason.
    engine::SqliteConnection connection(raw);
    sqlite3_stmt* rawCheck = nullptr;
    if (opened != SQLITE_OK ||
        sqlite3_prepare_v2(connection.get(), "PRAGMA quick_check", -1, &rawCheck, nullptr) != SQLITE_OK) {
        problem = "not a readable SQLite database: " + std::string(sqlite3_errmsg(connection.get()));
        return false;
    }
    // Declared after `connection` and so destroyed before it: SQLite wants statements finalized
    // before their connection closes.
    engine::SqliteStatement check(rawCheck);
    // Opening does not prove that the content is a database, as SQLite reads the file lazily. The
    // check yields the single row "ok" or rows describing damage; the first row decides, and
    // without a row the connection's error text is the reason.
    const int stepped = sqlite3_step(check.get());
    const auto* verdict = stepped == SQLITE_ROW ? sqlite3_column_text(check.get(), 0) : nullptr;
    if (verdict && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok") return true;
    problem = "not a readable SQLite database: " +
              (verdict ? std::string(reinterpret_cast<const char*>(verdict)) : std::string(sqlite3_errmsg(connection.get())));
    return false;
}

bool ReplaceLegacySave(std::string_view contents, std::string& problem) {
    const std::string target = LegacySavePath();
    std::error_code error;
    // SQLite could roll a leftover journal back into the new file at the next open and damage it,
    // so it goes before the write. A journal that does not exist is no error.
    std::filesystem::remove(target + "-journal", error);
    if (error) {
        problem = "cannot remove the journal beside " + target + ": " + error.message();
        return false;
    }
    return Write(target, contents, problem);
}

}  // namespace Ridgefell::SaveTransferFiles
