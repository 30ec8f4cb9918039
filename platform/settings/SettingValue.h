#pragma once
// One stored setting: an int, a float or a text. The variant's index is the kind kept on disk.

#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

using SettingValue = std::variant<int, float, std::string>;
using SettingsMap = std::unordered_map<std::string, SettingValue>;

}  // namespace engine
