#pragma once
// The engine's key-value settings store: typed int, float and string values by key, kept in one
// SQLite database in WAL mode. Sets stay in memory until Save(), which writes every pending
// change in one commit, so a crash loses nothing that was saved. A key holds one kind at a time:
// setting another kind replaces it, and a typed get of another kind answers the default.

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class SettingsStore {
public:
    // Opens or creates the database file. A damaged or foreign file is logged as an error, moved
    // aside and replaced by a fresh store.
    explicit SettingsStore(std::string path);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // Makes room for that many further keys, so a large batch of sets does not rehash as it
    // goes (the legacy migration sets up to a table's rows at once).
    void Reserve(std::size_t newKeys);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every pending change in one transaction (the flush). False when the changes could
    // not reach the file (logged; they stay pending) or the store has no file to write.
    bool Save();

    const std::string& path() const;

    // The game's store ("player_settings.db") and the framework's ("framework_settings.db"),
    // both in the persistent-data folder, opened on first use.
    static SettingsStore& Player();
    static SettingsStore& Framework();
    // Saves and closes both shared stores; the next access opens them again (after the
    // persistent-data folder changed, or to simulate a restart in tests).
    static void CloseShared();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
