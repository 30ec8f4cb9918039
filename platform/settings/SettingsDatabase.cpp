/*
 * Keeps settings in an SQLite table of key, kind and value. Open connects, checks the file,
 * creates or verifies the table, prepares the statements and fills the caller's map; a damaged
 * file is moved aside and a fresh one tried, and any other failure gives no database. Write then
 * saves a set of changed keys in one transaction and corrects the map where an entry was too long
 * to store. The steps report errors as an optional value, empty on success, and an error stops the
 * steps after it.
 */
#include "platform/settings/SettingsDatabase.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <system_error>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// Marks the file as ours, so another program's database is told apart from an empty one.
constexpr int kApplicationId = 0x52464C53;  // "RFLS"
constexpr int kSchemaVersion = 1;

// Table and identifying numbers are created in one transaction, so a crash half-way leaves an
// empty database that is set up at the next start. The value column has no declared type, so
// SQLite keeps integers and text as they were bound, which DecodeValue relies on.
std::string CreateSchemaSql() {
    return fmt::format(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
        "PRAGMA application_id = {};"
        "PRAGMA user_version = {};"
        "COMMIT;",
        kApplicationId, kSchemaVersion);
}

// The kind column holds the variant's index: 0 int, 1 float (its bit pattern, so every value
// reads back exactly, NaN and -0 included), 2 text.
constexpr int kKindInt = 0;
// 1.0f, for example, is stored as the integer 1065353216 (0x3F800000).
constexpr int kKindFloat = 1;
constexpr int kKindText = 2;

// The connection's message describes its latest call, so it has to be fetched before another one
// is made. Without a connection the code's general text is used.
SqliteError ErrorOf(sqlite3* db, int code) {
    return {code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

// Runs one statement and hands every row to `onRow`.
std::optional<SqliteError> ForEachRow(sqlite3* db, const char* sql,
                                      const std::function<void(sqlite3_stmt*)>& onRow) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    SqliteStatement statement(raw);
    if (code != SQLITE_OK) return ErrorOf(db, code);
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) onRow(raw);
    // Anything but SQLITE_DONE means the rows ended early. Those read before have already reached
    // `onRow`, so callers must expect partial results.
    if (code != SQLITE_DONE) return ErrorOf(db, code);
    return std::nullopt;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    // Text is fetched before its byte count, because the fetch may convert the value. Using the
    // count keeps embedded zero bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                : std::string();
}

// Expects the columns key, kind, value in this order. Kind and stored type must fit together:
// 3000000000 is refused as an int but accepted as a float's bit pattern, and a kind of 3 gives no
// value.
std::optional<SettingValue> DecodeValue(sqlite3_stmt* row) {
    int kind = sqlite3_column_int(row, 1);
    int type = sqlite3_column_type(row, 2);
    if (kind == kKindText && type == SQLITE_TEXT) return ColumnText(row, 2);
    if (type != SQLITE_INTEGER) return std::nullopt;
    std::int64_t number = sqlite3_column_int64(row, 2);
    if (kind == kKindInt && number >= INT32_MIN && number <= INT32_MAX)
        return static_cast<int>(number);
    if (kind == kKindFloat && number >= 0 && number <= UINT32_MAX)
        return std::bit_cast<float>(static_cast<std::uint32_t>(number));
    return std::nullopt;
}

// The first free name of "<file>.damaged", "<file>.damaged.2", "<file>.damaged.3", ... (its
// write-ahead log free too), so a file damaged again never replaces an earlier copy.
std::string FreeDamagedName(const std::string& path) {
    std::error_code error;
    for (int number = 1;; ++number) {
        std::string name = path + ".damaged" + (number == 1 ? "" : "." + std::to_string(number));
        if (!std::filesystem::exists(name, error) && !std::filesystem::exists(name + "-wal", error))
            return name;
    }
}

// Keeps a damaged file, with its write-ahead log, beside the fresh one for inspection. The name
// it went to, or empty after a logged failure.
std::string MoveAside(const std::string& path) {
    const std::string aside = FreeDamagedName(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        Log::Error(fmt::format("Cannot move damaged settings file {} aside: {}", path, error.message()));
        return {};
    }
    // The log must not stay behind, where SQLite would look for it beside the new file. Under the
    // matching name it still belongs to the copy.
    if (std::filesystem::exists(path + "-wal", error)) std::filesystem::rename(path + "-wal", aside + "-wal", error);
    return aside;
}

bool IsEmptyFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0;
}

}  // namespace

std::unique_ptr<SettingsDatabase> SettingsDatabase::Open(const std::string& path, SettingsMap& entries) {
    std::unique_ptr<SettingsDatabase> database(new SettingsDatabase(path));
    // Asked before Connect, which writes the table into an empty file.
    const bool wasEmptyFile = IsEmptyFile(path);
    Failure failure = database->Connect(entries);
    if (failure && failure->Damaged()) {
        // The file is closed before it is renamed, and entries read before the damage showed up
        // are dropped.
        database->Disconnect();
        entries.clear();
        const std::string aside = MoveAside(path);
        Log::Error(fmt::format(
            "Settings file {} is damaged or not a settings database ({}); {} and starting with empty "
            "settings", path, failure->message, aside.empty() ? "kept in place" : "moved aside to " + aside));
        // One retry only. If the move failed, it meets the same file again, and a second failure
        // ends in the null return below.
        failure = database->Connect(entries);
    }
    if (failure) {
        Log::Error(fmt::format("Cannot open settings file {} ({}); settings are kept in memory only",
                               path, failure->message));
        entries.clear();
        return nullptr;
    }
    // An existing store cut to nothing (a crashed file system, say) reads as a new one.
    if (wasEmptyFile && entries.empty())
        Log::Warning(fmt::format("Settings file {} existed but was empty (0 bytes); starting with empty settings", path));
    return database;
}

SettingsDatabase::Failure SettingsDatabase::Connect(SettingsMap& entries) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Stored before the check, because SQLite usually gives a handle even when opening fails: it
    // has to be closed, and LastError reads the message from it.
    connection_.reset(raw);
    if (code != SQLITE_OK) return LastError(code);
    // Extended codes carry the basic code in the low byte (266 is 256 + 10), so Write masks with
    // 0xff before it compares.
    sqlite3_extended_result_codes(raw, 1);

    std::string journalMode;
    Failure failure = ForEachRow(raw, "PRAGMA journal_mode = WAL",
                                 [&](sqlite3_stmt* row) { journalMode = ColumnText(row, 0); });
    if (!failure && journalMode != "wal")
        return SqliteError{SQLITE_CANTOPEN, "cannot use a write-ahead log, journal mode " + journalMode};
    // With a write-ahead log this setting syncs the log at each commit, so a finished save
    // survives a power cut.
    if (!failure) failure = ForEachRow(raw, "PRAGMA synchronous = FULL", [](sqlite3_stmt*) {});
    if (!failure) failure = CheckIntegrity();
    if (!failure) failure = PrepareSchema();
    if (!failure) failure = PrepareStatements();
    if (!failure) failure = ReadEntries(entries);
    return failure;
}

void SettingsDatabase::Disconnect() {
    // Statements go before the connection, which SQLite does not fully close while any remain. A
    // new statement member belongs in this list too.
    for (SqliteStatement* statement : {&begin_, &commit_, &rollback_, &put_, &remove_, &removeAll_, &get_})
        statement->reset();
    connection_.reset();
}

SettingsDatabase::Failure SettingsDatabase::CheckIntegrity() {
    std::string verdict;
    Failure failure = ForEachRow(connection_.get(), "PRAGMA quick_check", [&](sqlite3_stmt* row) {
        if (verdict.empty()) verdict = ColumnText(row, 0);
    });
    if (!failure && verdict != "ok") return SqliteError{SQLITE_CORRUPT, verdict};
    return failure;
}

SettingsDatabase::Failure SettingsDatabase::PrepareSchema() {
    sqlite3* db = connection_.get();
    int objects = 0;
    Failure failure = ForEachRow(db, "SELECT count(*) FROM sqlite_master",
                                 [&](sqlite3_stmt* row) { objects = sqlite3_column_int(row, 0); });
    if (failure) return failure;
    if (objects == 0) {
        int code = sqlite3_exec(db, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr);
        return code == SQLITE_OK ? std::nullopt : LastError(code);
    }

    int applicationId = 0;
    std::vector<std::string> columns;
    failure = ForEachRow(db, "PRAGMA application_id",
                         [&](sqlite3_stmt* row) { applicationId = sqlite3_column_int(row, 0); });
    if (!failure)
        failure = ForEachRow(db, "PRAGMA table_info(entries)",
                             [&](sqlite3_stmt* row) { columns.push_back(ColumnText(row, 1)); });
    if (failure) return failure;
    // A file that already has objects must carry this id and exactly these columns in this order.
    // Without an entries table the column list is empty, and the file is refused.
    if (applicationId != kApplicationId || columns != std::vector<std::string>{"key", "kind", "value"})
        return SqliteError{SQLITE_NOTADB, "unknown schema"};
    return std::nullopt;
}

SettingsDatabase::Failure SettingsDatabase::PrepareStatements() {
    // The parameter numbers match the bind calls in Put and Remove, and get_ must keep the column
    // order DecodeValue expects.
    const std::pair<SqliteStatement*, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&put_, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)"},
        {&remove_, "DELETE FROM entries WHERE key = ?1"},
        {&removeAll_, "DELETE FROM entries"},
        {&get_, "SELECT key, kind, value FROM entries WHERE key = ?1"},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        int code = sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement->reset(raw);
        if (code != SQLITE_OK) return LastError(code);
    }
    return std::nullopt;
}

SettingsDatabase::Failure SettingsDatabase::ReadEntries(SettingsMap& entries) {
    std::size_t skipped = 0;
    Failure failure = ForEachRow(connection_.get(), "SELECT key, kind, value FROM entries",
                                 [&](sqlite3_stmt* row) {
        if (auto value = DecodeValue(row))
            entries.insert_or_assign(ColumnText(row, 0), std::move(*value));
        else
            ++skipped;
    });
    // Skipped rows stay in the file until their key is saved or removed, or everything is cleared.
    if (skipped > 0)
        Log::Warning(fmt::format("Settings file {}: skipped {} entries of an unknown kind", path_, skipped));
    return failure;
}

// A key in `keys` is saved if `values` has it and deleted if not: with keys a and b and a value
// for b alone, a is deleted and b written. Either the whole set is committed, apart from entries
// that are too long, or false is returned and `values` is unchanged.
bool SettingsDatabase::Write(bool clearAll, const std::unordered_set<std::string>& keys, SettingsMap& values) {
    std::vector<std::string> refused;
    // In key order, so a large write fills the table's pages one after the other instead of
    // touching (and spilling) pages all over the file. Sorted as copies side by side, which
    // stays in the processor's cache where the set's own nodes would not.
    std::vector<std::string> ordered(keys.begin(), keys.end());
    std::sort(ordered.begin(), ordered.end());
    Failure failure = Run(begin_);
    // Clearing comes first, so that values saved in the same call remain.
    if (!failure && clearAll) failure = Run(removeAll_);
    for (auto key = ordered.begin(); !failure && key != ordered.end(); ++key) {
        auto found = values.find(*key);
        failure = found == values.end() ? Remove(*key) : Put(*key, found->second);
        // An entry that is too long fails by itself and leaves the transaction usable, so the
        // others go on. Otherwise one such value would block this save and each repeat of it.
        if (failure && (failure->code & 0xff) == SQLITE_TOOBIG) {
            Log::Error(fmt::format("Setting \"{:.100}\" is not saved to {}: longer than the store's limit of {} "
                                   "bytes; the stored value is kept",
                                   *key, path_, sqlite3_limit(connection_.get(), SQLITE_LIMIT_LENGTH, -1)));
            refused.push_back(*key);
            failure.reset();
        }
    }
    if (!failure) failure = Run(commit_);
    if (!failure) {
        KeepStoredValues(refused, values);
        return true;
    }

    // Some errors make SQLite roll back by itself, and a failed BEGIN opens nothing, so ROLLBACK
    // runs only while a transaction is open. Its own result is dropped, so the log names the error
    // that stopped the save.
    if (!sqlite3_get_autocommit(connection_.get())) Run(rollback_);
    Log::Error(fmt::format("Cannot save settings to {} ({}); the changes stay pending", path_, failure->message));
    return false;
}

void SettingsDatabase::KeepStoredValues(const std::vector<std::string>& keys, SettingsMap& values) {
    sqlite3_stmt* statement = get_.get();
    for (const std::string& key : keys) {
        values.erase(key);
        int code = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
            if (auto value = DecodeValue(statement)) values.insert_or_assign(key, std::move(*value));
            code = SQLITE_DONE;
        }
        // A key too long to bind was never stored.
        if (code != SQLITE_DONE && (code & 0xff) != SQLITE_TOOBIG)
            Log::Error(fmt::format("Cannot read back setting \"{:.100}\" from {} ({})", key, path_, LastError(code)->message));
        // Ends the read and lets the next key be bound. The value was copied out before.
        sqlite3_reset(statement);
    }
}

SettingsDatabase::Failure SettingsDatabase::Put(const std::string& key, const SettingValue& value) {
    sqlite3_stmt* statement = put_.get();
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying them, which holds because
    // Run steps the statement before this method returns.
    int code = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (code == SQLITE_OK) code = sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    if (code == SQLITE_OK) {
        // A float's bits are bound as 64 bits wide: -0.0f is 2147483648, too large for a 32-bit
        // int.
        if (const int* number = std::get_if<kKindInt>(&value))
            code = sqlite3_bind_int(statement, 3, *number);
        else if (const float* real = std::get_if<kKindFloat>(&value))
            code = sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(*real));
        else if (const std::string* text = std::get_if<kKindText>(&value))
            code = sqlite3_bind_text64(statement, 3, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    // A value that cannot be bound is never written: it would go in as NULL.
    return code == SQLITE_OK ? Run(put_) : LastError(code);
}

// Deleting a key that was never stored succeeds too, since the statement still ends with
// SQLITE_DONE.
SettingsDatabase::Failure SettingsDatabase::Remove(const std::string& key) {
    int code = sqlite3_bind_text64(remove_.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    return code == SQLITE_OK ? Run(remove_) : LastError(code);
}

// Meant for statements without result rows, as a row would count as a failure. The error text is
// taken before the reset, which makes the statement ready for new bindings.
SettingsDatabase::Failure SettingsDatabase::Run(const SqliteStatement& statement) {
    int code = sqlite3_step(statement.get());
    Failure failure = code == SQLITE_DONE ? std::nullopt : LastError(code);
    sqlite3_reset(statement.get());
    return failure;
}

SettingsDatabase::Failure SettingsDatabase::LastError(int code) const {
    return ErrorOf(connection_.get(), code);
}

}  // namespace engine
