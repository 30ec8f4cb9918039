/*
 * Loads a JSON object of texts into a map and installs a reader that answers from it. The reader
 * is replaced only once the whole file has been accepted, so a failed load leaves the earlier one
 * in place.
 */
#include "app/RemoteConfigFile.h"

#include <map>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/io/BoundedJson.h"
#include "platform/io/WholeFile.h"
#include "startup/procedures/RemoteResourceValue.h"

namespace app {

bool UseRemoteConfigFile(const std::string& path) {
    std::map<std::string, std::string> values;
    if (path.empty()) {
        Ridgefell::RemoteResourceValue::SetReader(nullptr);
        return true;
    }
    try {
        const auto document = engine::BoundedJson::Parse(engine::WholeFile::Read(path, engine::FileKind::Config), path);
        if (!document.is_object()) throw std::invalid_argument("not a JSON object");
        for (const auto& [key, value] : document.items()) {
            // One value of another type rejects the whole file: {"a": "x", "b": 1} yields no
            // values at all.
            if (!value.is_string()) throw std::invalid_argument("the value of '" + key + "' is not a text");
            values[key] = value.get<std::string>();
        }
    } catch (const std::exception& error) {
        engine::Log::Error("The remote configuration file '" + path + "' cannot be used: " + error.what());
        return false;
    }
    // The closure takes the map over, because it outlives this call. It answers before it returns,
    // with no waiting.
    Ridgefell::RemoteResourceValue::SetReader(
        [values = std::move(values)](const std::string& key, const Ridgefell::RemoteResourceValue::Answer& answer) {
            const auto found = values.find(key);
            answer(found == values.end() ? std::string() : found->second);
        });
    return true;
}

}  // namespace app
