/*
 * Reads JSON asset files into shared, read-only documents. The loaders build on each other:
 * LoadText and LoadBuiltin use the typed Load, which uses the plain Load, which hands the file's
 * text to Parse. Nothing is cached, so each call reads the file again.
 */
#include "platform/framework/scenefile/AssetFiles.h"

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/framework/FrameworkLog.h"
#include "platform/io/BoundedJson.h"
#include "platform/io/WholeFile.h"

namespace framework {

std::string AssetFiles::FilePath(const std::string& assetPath) {
    // The ending is appended, not swapped: "Texts/a.txt" becomes "Texts/a.txt.json".
    return (std::filesystem::path(engine::Application::dataPath()) / (assetPath + ".json")).string();
}

std::shared_ptr<const AssetDocument> AssetFiles::Load(const std::string& assetPath) {
    const auto text = engine::WholeFile::ReadIfPresent(FilePath(assetPath), engine::FileKind::Asset);
    return text ? Parse(assetPath, *text) : nullptr;
}

std::shared_ptr<const AssetDocument> AssetFiles::Parse(const std::string& assetPath, std::string_view text) {
    auto fields = engine::BoundedJson::Parse(text, assetPath);
    // The order matters: looking up a member by name in a value such as an array throws, so the
    // object test comes first.
    if (!fields.is_object() || !fields.contains("$type") || !fields["$type"].is_string()) {
        FrameworkLog::Warning("Asset '" + assetPath + "' is not a JSON object with a \"$type\".");
        return nullptr;
    }
    auto document = std::make_shared<AssetDocument>();
    document->path = assetPath;
    // Must be copied before the next line moves `fields` away.
    document->type = fields["$type"].get<std::string>();
    document->fields = std::move(fields);
    return document;
}

std::shared_ptr<const AssetDocument> AssetFiles::Load(const std::string& assetPath, const std::string& type) {
    auto document = Load(assetPath);
    // A different type gives null without a log entry, so callers can't tell it from a missing
    // file.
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
    // For "Texts/intro" the name is "intro".
    return std::make_shared<TextAsset>(
        TextAsset{std::filesystem::path(assetPath).filename().string(), text->get<std::string>()});
}

}  // namespace framework
