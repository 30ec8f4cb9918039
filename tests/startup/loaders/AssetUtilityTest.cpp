/*
 * Pins the asset path built for each kind of asset, since a changed folder or extension would make
 * loads miss their files. Most builders are pure functions of the name and are checked from one
 * table without an engine. Dictionary paths also depend on the current language and need the
 * loaders' fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "startup/loaders/AssetUtility.h"
#include "tests/startup/loaders/LoadersFixture.h"

namespace {

using Ridgefell::AssetUtility;

TEST(AssetUtilityTest, EveryKindHasItsFolderAndExtension) {
    struct Case {
        // One signature for all builders: lambdas fix the binary-or-text flag where there is one,
        // and the rest are stored directly.
        std::function<std::string(const std::string&)> build;
        std::string path;
    };
    const Case cases[] = {
        {[](const std::string& n) { return AssetUtility::GetConfigAsset(n, true); }, "Configs/Park.bytes"},
        {[](const std::string& n) { return AssetUtility::GetConfigAsset(n, false); }, "Configs/Park.txt"},
        {[](const std::string& n) { return AssetUtility::GetDataTableAsset(n, true); }, "DataTables/Park.bytes"},
        {[](const std::string& n) { return AssetUtility::GetDataTableAsset(n, false); }, "DataTables/Park.txt"},
        {AssetUtility::GetJsonAsset, "Json/Park.json"},
        {AssetUtility::GetFontAsset, "Fonts/Park.ttf"},
        {AssetUtility::GetSceneAsset, "Scenes/Park.scene"},
        {AssetUtility::GetMusicAsset, "Music/Park"},
        {AssetUtility::GetSoundAsset, "Sounds/Park"},
        {AssetUtility::GetEntityAsset, "Entities/Park.prefab"},
        {AssetUtility::GetTemplateAsset, "Prefabs/Park.prefab"},
        {AssetUtility::GetPanelAsset, "UI/UIPanels/Park.prefab"},
        {AssetUtility::GetSpriteAsset, "UI/UISprites/Park.png"},
        {AssetUtility::GetUISoundAsset, "UI/UISounds/Park.wav"},
        {AssetUtility::GetMaterialAsset, "Materials/Park.mat"},
        {AssetUtility::GetSOAsset, "SO/Park.asset"},
    };
    // The table leaves out the shared root, so "Json/Park.json" stands for
    // "Assets/_Project_Assets/Json/Park.json". Music and sound paths have no extension.
    for (const auto& c : cases) EXPECT_EQ(c.build("Park"), "Assets/_Project_Assets/" + c.path);
}

class DictionaryAssetTest : public loaders_testing::LoadersTest {};

TEST_F(DictionaryAssetTest, DictionariesLieUnderTheFrameworkLanguage) {
    EXPECT_EQ(AssetUtility::GetDictionaryAsset("Default", false),
              "Assets/_Project_Assets/Localization/English/Dictionaries/Default.xml");
    // The language is read at each call, so a change shows in the next path; the flag turns .xml
    // into .bytes.
    Ridgefell::GameEntry::Localization()->SetLanguage("German");
    EXPECT_EQ(AssetUtility::GetDictionaryAsset("Default", true),
              "Assets/_Project_Assets/Localization/German/Dictionaries/Default.bytes");
}

}  // namespace
