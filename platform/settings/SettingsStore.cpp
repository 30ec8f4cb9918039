#include "platform/settings/SettingsStore.h"

#include <unordered_set>
#include <utility>

#include "platform/settings/SettingsDatabase.h"

namespace engine {

// Reads are served from `values`; the file only sees the pending keys, at Save().
struct SettingsStore::Impl {
    std::string path;
    SettingsMap values;
    std::unique_ptr<SettingsDatabase> database;  // null: the values live in memory only
    std::unordered_set<std::string> pendingKeys;  // set or deleted since the last Save
    bool pendingClear = false;                    // DeleteAll since the last Save

    template <typename T>
    T Get(const std::string& key, const T& defaultValue) const {
        auto found = values.find(key);
        if (found == values.end()) return defaultValue;
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }

    void Set(const std::string& key, SettingValue value) {
        values.insert_or_assign(key, std::move(value));
        pendingKeys.insert(key);
    }

    // A fresh set rather than clear(): clear() keeps the bucket array that a large batch of
    // pending keys grew, and would wipe all of it again on every later Save.
    void ForgetPendingKeys() { decltype(pendingKeys)().swap(pendingKeys); }
};

SettingsStore::SettingsStore(std::string path) : impl_(std::make_unique<Impl>()) {
    impl_->path = std::move(path);
    impl_->database = SettingsDatabase::Open(impl_->path, impl_->values);
}

SettingsStore::~SettingsStore() { Save(); }

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    return impl_->Get(key, defaultValue);
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    return impl_->Get(key, defaultValue);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return impl_->Get(key, defaultValue);
}

void SettingsStore::SetInt(const std::string& key, int value) { impl_->Set(key, value); }
void SettingsStore::SetFloat(const std::string& key, float value) { impl_->Set(key, value); }
void SettingsStore::SetString(const std::string& key, const std::string& value) { impl_->Set(key, value); }

void SettingsStore::Reserve(std::size_t newKeys) {
    impl_->values.reserve(impl_->values.size() + newKeys);
    impl_->pendingKeys.reserve(impl_->pendingKeys.size() + newKeys);
}

bool SettingsStore::HasKey(const std::string& key) const { return impl_->values.contains(key); }

void SettingsStore::DeleteKey(const std::string& key) {
    // A key missing from memory is missing from the file too, or its removal is already pending.
    if (impl_->values.erase(key) > 0) impl_->pendingKeys.insert(key);
}

void SettingsStore::DeleteAll() {
    impl_->values.clear();
    impl_->ForgetPendingKeys();
    impl_->pendingClear = true;
}

bool SettingsStore::Save() {
    if (!impl_->pendingClear && impl_->pendingKeys.empty()) return true;
    // A failed write keeps its changes pending for the next Save.
    if (impl_->database && !impl_->database->Write(impl_->pendingClear, impl_->pendingKeys, impl_->values))
        return false;
    impl_->ForgetPendingKeys();
    impl_->pendingClear = false;
    return impl_->database != nullptr;
}

const std::string& SettingsStore::path() const { return impl_->path; }

}  // namespace engine
