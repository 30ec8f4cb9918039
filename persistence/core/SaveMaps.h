#pragma once
// Five maps from text key to value, one per value kind: the memory of the cache and JSON stores.

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Ridgefell {

struct SaveMaps {
    std::unordered_map<std::string, int> savesOfInt;
    std::unordered_map<std::string, float> savesOfFloat;
    std::unordered_map<std::string, double> savesOfDouble;
    std::unordered_map<std::string, std::int64_t> savesOfLong;
    std::unordered_map<std::string, std::string> savesOfString;
};

using SavesCache = SaveMaps;
using SavesJson = SaveMaps;

template <typename T>
T LookUpSave(const std::unordered_map<std::string, T>& map, const std::string& key, const T& defaultValue) {
    auto found = map.find(key);
    return found == map.end() ? defaultValue : found->second;
}

}  // namespace Ridgefell
