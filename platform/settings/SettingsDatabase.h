#pragma once
// The SQLite file behind a settings store: one table of entries (key, kind, value), WAL journal,
// full synchronous commits. Opening checks the file; a damaged or foreign one is logged, moved
// aside to the first free of "<file>.damaged", "<file>.damaged.2", ... (earlier copies are kept)
// and replaced by a fresh database. An existing file of zero bytes is logged as such.

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/settings/SettingValue.h"
#include "platform/settings/SqliteHandles.h"

namespace engine {

class SettingsDatabase {
public:
    // Opens (or creates) the file and fills `entries` with what it holds. Null, after a logged
    // error, when no usable file can be had: the caller then keeps its values in memory only.
    static std::unique_ptr<SettingsDatabase> Open(const std::string& path, SettingsMap& entries);

    // One transaction: every entry removed first when `clearAll`, then each of `keys` written
    // with its value from `values`, or removed when `values` lacks it. False, after a logged
    // error and a rollback, when nothing was written. An entry longer than SQLite's length limit
    // is refused with a logged error while the rest is written; `values` then holds again what
    // the file holds for it.
    bool Write(bool clearAll, const std::unordered_set<std::string>& keys, SettingsMap& values);

private:
    using Failure = std::optional<SqliteError>;

    explicit SettingsDatabase(std::string path) : path_(std::move(path)) {}

    Failure Connect(SettingsMap& entries);
    void Disconnect();
    Failure CheckIntegrity();
    Failure PrepareSchema();
    Failure PrepareStatements();
    Failure ReadEntries(SettingsMap& entries);
    Failure Put(const std::string& key, const SettingValue& value);
    Failure Remove(const std::string& key);
    void KeepStoredValues(const std::vector<std::string>& keys, SettingsMap& values);
    Failure Run(const SqliteStatement& statement);
    Failure LastError(int code) const;

    std::string path_;
    SqliteConnection connection_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    SqliteStatement put_;
    SqliteStatement remove_;
    SqliteStatement removeAll_;
    SqliteStatement get_;
};

}  // namespace engine
