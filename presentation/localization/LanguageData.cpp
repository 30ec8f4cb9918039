/*
 * Converts between the lookup table and the two parallel lists that are stored. Each direction
 * clears its result first, so repeated calls do not pile up entries.
 */
#include "presentation/localization/LanguageData.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace Ridgefell {

void LanguageData::OnBeforeSerialize() {
    dataKeys.clear();
    dataValues.clear();
    dataKeys.reserve(data.size());
    dataValues.reserve(data.size());
    // The table's order is unspecified, so both lists are filled in one pass to keep each key and
    // its text at the same index.
    for (const auto& [key, value] : data) {
        dataKeys.push_back(key);
        dataValues.push_back(value);
    }
}

void LanguageData::OnAfterDeserialize() {
    const std::size_t count = std::min(dataKeys.size(), dataValues.size());
    data = {};
    data.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Keys a, b, a leave two entries, with a holding the third text, and log one warning.
        const auto [entry, added] = data.insert_or_assign(dataKeys[i], dataValues[i]);
        if (!added)
            engine::Log::Warning("Language data '" + type + "' repeats the key '" + dataKeys[i] +
                                 "'; its last text is used.");
    }
}

std::string LanguageData::ToString() const {
    std::string text = "Type:" + type;
    for (const auto& [key, value] : data) text += "\nKey:[" + key + "] ==> Value:[" + value + "]";
    return text;
}

}  // namespace Ridgefell
