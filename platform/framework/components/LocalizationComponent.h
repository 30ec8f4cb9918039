#pragma once
// The framework's localisation component: a dictionary of texts by key, and the current
// language by its name ("English" until set). A dictionary is a JSON object whose members are
// the keys and whose string values are the texts.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/framework/components/FrameworkComponent.h"

namespace framework {

class LocalizationComponent : public FrameworkComponent {
public:
    // Adds the dictionary's texts (a key already known keeps its text, with a warning). False,
    // adding nothing, when the text is not such a JSON object.
    bool ParseData(std::string_view dictionaryText);
    // Adds one text; false, adding nothing, when the key is empty or already known.
    bool AddRawString(const std::string& key, const std::string& value);
    // The text of the key; empty when the key is unknown.
    std::string GetString(const std::string& key) const;

    const std::string& Language() const { return language_; }
    void SetLanguage(std::string language) { language_ = std::move(language); }

private:
    std::string language_ = "English";
    std::unordered_map<std::string, std::string> dictionary_;
};

}  // namespace framework
