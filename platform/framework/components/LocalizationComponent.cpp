#include "platform/framework/components/LocalizationComponent.h"

#include <nlohmann/json.hpp>

#include "platform/framework/FrameworkLog.h"

namespace framework {

bool LocalizationComponent::ParseData(std::string_view dictionaryText) {
    const auto dictionary = nlohmann::json::parse(dictionaryText, nullptr, false);
    if (!dictionary.is_object()) return false;
    for (const auto& [key, text] : dictionary.items())
        if (!text.is_string()) return false;
    for (const auto& [key, text] : dictionary.items())
        if (!dictionary_.emplace(key, text.get<std::string>()).second)
            FrameworkLog::Warning("Can not add raw string with key '" + key + "' which may be invalid or duplicate.");
    return true;
}

std::string LocalizationComponent::GetString(const std::string& key) const {
    const auto found = dictionary_.find(key);
    return found == dictionary_.end() ? std::string() : found->second;
}

}  // namespace framework
