#pragma once
// VoPrefs over an in-memory cache store for the life of the object.

#include "persistence/cache/SaveCoreCache.h"
#include "persistence/prefs/VoPrefs.h"

#include <memory>

namespace bindings_testing {

struct MemoryPrefs {
    MemoryPrefs() {
        auto store = std::make_shared<Ridgefell::SaveCoreCache>();
        store->Init("", "");
        Ridgefell::VoPrefs::saveCore = store;
    }
    ~MemoryPrefs() {
        Ridgefell::VoPrefs::saveCore.reset();
        Ridgefell::VoPrefs::Password.clear();
    }
    MemoryPrefs(const MemoryPrefs&) = delete;
    MemoryPrefs& operator=(const MemoryPrefs&) = delete;
};

}  // namespace bindings_testing
