#include "platform/framework/scenefile/AssetFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/Application.h"
#include "platform/framework/FrameworkLog.h"

namespace framework {

std::string AssetFiles::FilePath(const std::string& assetPath) {
    return (std::filesystem::path(engine::Application::dataPath()) / (assetPath + ".json")).string();
}

std::shared_ptr<const AssetDocument> AssetFiles::Load(const std::string& assetPath) {
    std::ifstream file(FilePath(assetPath), std::ios::binary);
    if (!file) return nullptr;
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    return Parse(assetPath, text);
}

std::shared_ptr<const AssetDocument> AssetFiles::Parse(const std::string& assetPath, std::string_view text) {
    auto fields = nlohmann::json::parse(text, nullptr, false);
    if (!fields.is_object() || !fields.contains("$type") || !fields["$type"].is_string()) {
        FrameworkLog::Warning("Asset '" + assetPath + "' is not a JSON object with a \"$type\".");
        return nullptr;
    }
    auto document = std::make_shared<AssetDocument>();
    document->path = assetPath;
    document->type = fields["$type"].get<std::string>();
    document->fields = std::move(fields);
    return document;
}

std::shared_ptr<const AssetDocument> AssetFiles::Load(const std::string& assetPath, const std::string& type) {
    auto document = Load(assetPath);
    return document && document->type == type ? document : nullptr;
}

std::shared_ptr<const AssetDocument> AssetFiles::LoadBuiltin(const std::string& name, const std::string& type) {
    return Load("Resources/" + name, type);
}

std::shared_ptr<const TextAsset> AssetFiles::LoadText(const std::string& assetPath) {
    const auto document = Load(assetPath, "TextAsset");
    if (!document) return nullptr;
    const auto text = document->fields.find("text");
    if (text == document->fields.end() || !text->is_string()) {
        FrameworkLog::Warning("Text asset '" + assetPath + "' has no \"text\".");
        return nullptr;
    }
    return std::make_shared<TextAsset>(
        TextAsset{std::filesystem::path(assetPath).filename().string(), text->get<std::string>()});
}

}  // namespace framework
