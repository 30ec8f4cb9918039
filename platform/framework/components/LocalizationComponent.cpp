/*
 * Turns a JSON object of strings into dictionary entries and looks them up by key. ParseData
 * passes its members through AddRawString, which decides what gets in.
 */
#include "platform/framework/components/LocalizationComponent.h"

#include "platform/framework/FrameworkLog.h"
#include "platform/io/BoundedJson.h"

namespace framework {

bool LocalizationComponent::ParseData(std::string_view dictionaryText) {
    const auto dictionary = engine::BoundedJson::Parse(dictionaryText, "the localization dictionary");
    if (!dictionary.is_object()) return false;
    for (const auto& [key, text] : dictionary.items())
        if (!text.is_string()) return false;
    // A second pass, so that one non-string member rejects the text before anything is added.
    for (const auto& [key, text] : dictionary.items())
        if (!AddRawString(key, text.get<std::string>()))
            FrameworkLog::Warning("Can not add raw string with key '" + key + "' which may be invalid or duplicate.");
    return true;
}

bool LocalizationComponent::AddRawString(const std::string& key, const std::string& value) {
    // emplace leaves an existing entry untouched, so the first text wins.
    return !key.empty() && dictionary_.emplace(key, value).second;
}

std::string LocalizationComponent::GetString(const std::string& key) const {
    const auto found = dictionary_.find(key);
    return found == dictionary_.end() ? std::string() : found->second;
}

}  // namespace framework
