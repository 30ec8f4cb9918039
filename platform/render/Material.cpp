#include "platform/render/Material.h"

namespace engine {

void Material::SetOverrideTag(const std::string& tag, const std::string& value) {
    if (value.empty()) tags_.erase(tag);
    else tags_[tag] = value;
}

std::string Material::GetTag(const std::string& tag) const {
    const auto found = tags_.find(tag);
    return found == tags_.end() ? std::string{} : found->second;
}

int Material::GetInt(const std::string& name) const {
    const auto found = ints_.find(name);
    return found == ints_.end() ? 0 : found->second;
}

}  // namespace engine
