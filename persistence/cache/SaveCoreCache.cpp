/*
 * Keeps saved values in memory, in a separate map for each value type. The save and get methods
 * reach the maps through Maps(), which throws until Init or ClearCurrentData has created them.
 */
#include "persistence/cache/SaveCoreCache.h"

#include "persistence/core/MagicHeads.h"
#include "persistence/core/SaveErrors.h"
#include "platform/engine/Log.h"

namespace Ridgefell {

// Both arguments are ignored. A repeated Init starts again with empty maps and drops what was
// stored.
void SaveCoreCache::Init(const std::string&, const std::string&) { cache = std::make_unique<SavesCache>(); }

void SaveCoreCache::ClearCurrentData() { cache = std::make_unique<SavesCache>(); }

// Never returns bytes: it logs and then throws, so callers must be ready for the exception.
SaveBytes SaveCoreCache::GetSaveDataRaw() {
    engine::Log::Error("缓存形式存档无法转换成二进制形式");
    throw NotImplementedError();
}

// The reference is valid only until Init or ClearCurrentData replaces the maps, so it should not
// be kept.
SavesCache& SaveCoreCache::Maps() {
    if (!cache) throw SaveStoreNotReadyError("SaveCoreCache is used before Init");
    return *cache;
}

// The types do not share keys: an int saved under a key is not found by GetFloat with the same
// key.
void SaveCoreCache::SaveInt(const std::string& key, int value) { Maps().savesOfInt[key] = value; }
void SaveCoreCache::SaveFloat(const std::string& key, float value) { Maps().savesOfFloat[key] = value; }
void SaveCoreCache::SaveDouble(const std::string& key, double value) { Maps().savesOfDouble[key] = value; }
void SaveCoreCache::SaveLong(const std::string& key, std::int64_t value) { Maps().savesOfLong[key] = value; }
void SaveCoreCache::SaveString(const std::string& key, const std::string& value) {
    Maps().savesOfString[key] = value;
}

int SaveCoreCache::GetInt(const std::string& key, int defaultValue) {
    return LookUpSave(Maps().savesOfInt, key, defaultValue);
}
float SaveCoreCache::GetFloat(const std::string& key, float defaultValue) {
    return LookUpSave(Maps().savesOfFloat, key, defaultValue);
}
double SaveCoreCache::GetDouble(const std::string& key, double defaultValue) {
    return LookUpSave(Maps().savesOfDouble, key, defaultValue);
}
std::int64_t SaveCoreCache::GetLong(const std::string& key, std::int64_t defaultValue) {
    return LookUpSave(Maps().savesOfLong, key, defaultValue);
}
std::string SaveCoreCache::GetString(const std::string& key, const std::string& defaultValue) {
    return LookUpSave(Maps().savesOfString, key, defaultValue);
}

SaveBytes SaveCoreCache::GetMagicHead() { return MagicHeads::Bytes(MagicHeads::Cache); }

}  // namespace Ridgefell
