/*
 * Turns the resource-version record into JSON text and back, giving no record at all when the
 * member has the wrong type.
 */
#include "services/remoteconfig/RemoteResourceConfig.h"

#include <nlohmann/json.hpp>

#include "platform/io/BoundedJson.h"

namespace Demo1::Runtime {

std::string RemoteResourceConfig::ToJson() const { return nlohmann::json{{"ResourceVersion", ResourceVersion}}.dump(); }

std::optional<RemoteResourceConfig> RemoteResourceConfig::FromJson(const std::string& text) {
    const nlohmann::json json = engine::BoundedJson::Parse(text, "remote resource record");
    if (!json.is_object()) return std::nullopt;
    RemoteResourceConfig config;
    const auto version = json.find("ResourceVersion");
    if (version != json.end()) {
        // Checked before get<int>, which would silently cut 2.5 to 2 and throw on a quoted number.
        if (!version->is_number_integer()) return std::nullopt;
        config.ResourceVersion = version->get<int>();
    }
    return config;
}

}  // namespace Demo1::Runtime
