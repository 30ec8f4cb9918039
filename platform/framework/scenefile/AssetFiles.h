#pragma once
// Asset files: every asset the code loads by path is a JSON object in the application's data
// folder, in the file named after its asset path with ".json" appended, whose "$type" member
// names the asset's type and whose other members are its fields. Built-in resources are the
// assets under "Resources/". Scene files (SceneFile.h) follow the same naming.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace framework {

struct AssetDocument {
    std::string path;
    std::string type;
    nlohmann::json fields;  // the whole object, "$type" included
};

// A text asset: {"$type": "TextAsset", "text": "..."}.
struct TextAsset {
    std::string name;  // the last part of the asset path
    std::string text;
};

class AssetFiles {
public:
    AssetFiles() = delete;

    // The file of an asset path: <data folder>/<assetPath>.json.
    static std::string FilePath(const std::string& assetPath);
    // The asset, or null: silently when there is no such file, with a warning when the file is
    // not a JSON object with a text "$type".
    static std::shared_ptr<const AssetDocument> Load(const std::string& assetPath);
    // The asset held in an asset file's text (read from a file or a resource pack), or null with
    // a warning when the text is not a JSON object with a text "$type".
    static std::shared_ptr<const AssetDocument> Parse(const std::string& assetPath, std::string_view text);
    // The same, null also when the asset is of another type.
    static std::shared_ptr<const AssetDocument> Load(const std::string& assetPath, const std::string& type);
    // A built-in resource by its name ("ABTestSO" is the asset "Resources/ABTestSO").
    static std::shared_ptr<const AssetDocument> LoadBuiltin(const std::string& name, const std::string& type);
    // A text asset, or null (with a warning when the asset lacks its text).
    static std::shared_ptr<const TextAsset> LoadText(const std::string& assetPath);
};

}  // namespace framework
