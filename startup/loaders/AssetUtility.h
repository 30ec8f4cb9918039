#pragma once
// The asset paths of the game's assets by kind, all under "Assets/_Project_Assets/": the names
// that the scripts, the park code and the resource version list share. Pure text building;
// any thread.

#include <string>

namespace Ridgefell {

class AssetUtility {
public:
    AssetUtility() = delete;

    // "Configs/<name>.bytes" when fromBytes, else "Configs/<name>.txt".
    static std::string GetConfigAsset(const std::string& assetName, bool fromBytes);
    static std::string GetDataTableAsset(const std::string& assetName, bool fromBytes);
    static std::string GetJsonAsset(const std::string& assetName);
    // "Localization/<language>/Dictionaries/<name>.bytes" (or ".xml"), the language being the
    // framework localisation's current language name ("English" without one).
    static std::string GetDictionaryAsset(const std::string& assetName, bool fromBytes);
    static std::string GetFontAsset(const std::string& assetName);
    // "Scenes/<name>.scene".
    static std::string GetSceneAsset(const std::string& assetName);
    static std::string GetMusicAsset(const std::string& assetName);
    static std::string GetSoundAsset(const std::string& assetName);
    static std::string GetEntityAsset(const std::string& assetName);
    static std::string GetTemplateAsset(const std::string& assetName);
    static std::string GetPanelAsset(const std::string& assetName);
    static std::string GetSpriteAsset(const std::string& assetName);
    static std::string GetUISoundAsset(const std::string& assetName);
    static std::string GetMaterialAsset(const std::string& assetName);
    static std::string GetSOAsset(const std::string& assetName);
};

}  // namespace Ridgefell
