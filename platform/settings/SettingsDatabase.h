#pragma once
// The SQLite file behind a settings store: one table of entries (key, kind, value), WAL journal,
// full synchronous commits. Opening checks the file; a damaged or foreign one is logged, moved
// aside to "<file>.damaged" and replaced by a fresh database.

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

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
    // error and a rollback, when nothing was written.
    bool Write(bool clearAll, const std::unordered_set<std::string>& keys, const SettingsMap& values);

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
};

}  // namespace engine
