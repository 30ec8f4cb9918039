/*
 * Builds a path from root, folder, name and extension: Under does the joining, and the getters
 * supply the folder and ending of their kind. Only the dictionary path departs from this, as it
 * needs the current language in the middle and asks GameEntry for it. Names are joined unchecked,
 * so they may hold subfolders but must come without the extension that the getter adds.
 */
#include "startup/loaders/AssetUtility.h"

#include "startup/entry/GameEntry.h"

namespace Ridgefell {
namespace {

// Built during static initialisation, so the getters must not be called from another file's static
// initialisers, where this may not be constructed yet.
const std::string kRoot = "Assets/_Project_Assets/";

// For example, Under("Fonts", "Main", ".ttf") gives "Assets/_Project_Assets/Fonts/Main.ttf".
std::string Under(const char* folder, const std::string& assetName, const char* extension = "") {
    return kRoot + folder + "/" + assetName + extension;
}

const char* TextOrBytes(bool fromBytes) { return fromBytes ? ".bytes" : ".txt"; }

}  // namespace

std::string AssetUtility::GetConfigAsset(const std::string& assetName, bool fromBytes) {
    return Under("Configs", assetName, TextOrBytes(fromBytes));
}

std::string AssetUtility::GetDataTableAsset(const std::string& assetName, bool fromBytes) {
    return Under("DataTables", assetName, TextOrBytes(fromBytes));
}

std::string AssetUtility::GetJsonAsset(const std::string& assetName) { return Under("Json", assetName, ".json"); }

std::string AssetUtility::GetDictionaryAsset(const std::string& assetName, bool fromBytes) {
    // With the language "English" and fromBytes false, "Menu" ends up as
    // "Localization/English/Dictionaries/Menu.xml" under the root; the text form is XML, so
    // TextOrBytes does not fit here.
    const auto& localization = GameEntry::Localization();
    const std::string language = localization ? localization->Language() : "English";
    return kRoot + "Localization/" + language + "/Dictionaries/" + assetName + (fromBytes ? ".bytes" : ".xml");
}

std::string AssetUtility::GetFontAsset(const std::string& assetName) { return Under("Fonts", assetName, ".ttf"); }

std::string AssetUtility::GetSceneAsset(const std::string& assetName) { return Under("Scenes", assetName, ".scene"); }

// No extension is added for music, nor for sounds below, so the name has to bring its own, as in
// "Theme.mp3".
std::string AssetUtility::GetMusicAsset(const std::string& assetName) { return Under("Music", assetName); }

std::string AssetUtility::GetSoundAsset(const std::string& assetName) { return Under("Sounds", assetName); }

std::string AssetUtility::GetEntityAsset(const std::string& assetName) {
    return Under("Entities", assetName, ".prefab");
}

std::string AssetUtility::GetTemplateAsset(const std::string& assetName) {
    return Under("Prefabs", assetName, ".prefab");
}

std::string AssetUtility::GetPanelAsset(const std::string& assetName) {
    return Under("UI/UIPanels", assetName, ".prefab");
}

std::string AssetUtility::GetSpriteAsset(const std::string& assetName) {
    return Under("UI/UISprites", assetName, ".png");
}

std::string AssetUtility::GetUISoundAsset(const std::string& assetName) {
    return Under("UI/UISounds", assetName, ".wav");
}

std::string AssetUtility::GetMaterialAsset(const std::string& assetName) {
    return Under("Materials", assetName, ".mat");
}

std::string AssetUtility::GetSOAsset(const std::string& assetName) { return Under("SO", assetName, ".asset"); }

}  // namespace Ridgefell
