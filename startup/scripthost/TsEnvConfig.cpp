/*
 * Fills a configuration object from the fields of a built-in JSON asset, keeping the defaults for
 * absent fields and giving up the whole object when one field does not convert.
 */
#include "startup/scripthost/TsEnvConfig.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/framework/scenefile/AssetFiles.h"

std::shared_ptr<TsEnvConfig> TsEnvConfig::LoadBuiltin(const std::string& path) {
    const auto document = framework::AssetFiles::LoadBuiltin(path, "TsEnvConfig");
    if (!document) {
        engine::Log::Error("The script environment configuration '" + path + "' is missing; the scripts cannot start.");
        return nullptr;
    }
    auto config = std::make_shared<TsEnvConfig>();
    try {
        const nlohmann::json& fields = document->fields;
        // An absent or null member keeps the default; any other value that is not a string throws
        // and is caught below.
        const auto text = [&](const char* name, std::string& field) {
            const auto member = fields.find(name);
            if (member != fields.end() && !member->is_null()) field = member->get<std::string>();
        };
        text("assetBundlePath", config->assetBundlePath);
        text("chunk", config->chunk);
        text("debugDirectory", config->debugDirectory);
        // Unlike the text fields, a null here is not taken as absent: value() falls back only when
        // the key is missing, so a null port throws and the configuration is refused.
        config->debuggerPort = fields.value("debuggerPort", config->debuggerPort);
        config->debugScript = fields.value("debugScript", config->debugScript);
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error("The script environment configuration '" + path + "' has a field of the wrong kind: " +
                           error.what());
        return nullptr;
    }
    return config;
}
