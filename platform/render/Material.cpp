/*
 * Looks up tags and numeric properties by exact name, with one shared helper turning a missing
 * name into the value type's default.
 */
#include "platform/render/Material.h"

namespace engine {
namespace {

template <class Value>
Value FoundOrDefault(const std::map<std::string, Value>& values, const std::string& key) {
    // Uses find because operator[] would insert the missing key and cannot be called on a const
    // map.
    const auto found = values.find(key);
    return found == values.end() ? Value{} : found->second;
}

}  // namespace

void Material::SetOverrideTag(const std::string& tag, const std::string& value) {
    if (value.empty()) tags_.erase(tag);
    else tags_[tag] = value;
}

std::string Material::GetTag(const std::string& tag) const { return FoundOrDefault(tags_, tag); }

int Material::GetInt(const std::string& name) const { return FoundOrDefault(ints_, name); }

float Material::GetFloat(const std::string& name) const { return FoundOrDefault(floats_, name); }

}  // namespace engine
