/*
 * Checks that a label takes its string from the language file and its font from the manager's
 * per-language list when it is activated. The fixture writes a one-entry English file into a
 * temporary folder and configures the application's paths and system language to match, so the
 * lookup works on real data. The tests then build labels with known and unknown keys, with and
 * without a usable font entry. Engine and localization state is shared by the whole process, so
 * the fixture resets both before and after a test.
 */
#include "presentation/localization/LocalizedText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Font.h"
#include "presentation/localization/LanguageFile.h"
#include "presentation/localization/LocalizationManager.h"
#include "presentation/localization/LocalizationRead.h"
#include "tests/support/TempFolder.h"

namespace {

using Ridgefell::LocalizationRead;

// The name becomes part of the asset path, and the font later reports that path as its own name,
// which lets a test tell which entry was picked.
framework::Asset FontAsset(const std::string& name, float advance) {
    return std::make_shared<const framework::AssetDocument>(
        framework::AssetDocument{"Assets/_Project_Assets/Fonts/" + name + ".ttf", "Font",
                                 {{"$type", "Font"}, {"advance", advance}}});
}

class LocalizedTextTest : public ::testing::Test {
protected:
    LocalizedTextTest() {
        engine::Log::SetEcho(false);
        engine::ResetEngine();
        LocalizationRead::Reset();
        engine::ApplicationInfo info;
        info.dataPath = folder.File("game");
        info.persistentDataPath = folder.File("persistent");
        info.systemLanguage = engine::SystemLanguage::English;
        info.regionCode = "US";
        engine::Application::Configure(info);
        Ridgefell::LanguageData english;
        english.dataKeys = {"Confirm"};
        english.dataValues = {"OK"};
        const std::string file = folder.File("game/Resources/Localization/EN.json");
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        Ridgefell::LanguageFile::Write(english, file);
    }
    // This body runs before the members are destroyed, so the configuration stops pointing at the
    // temporary folder while that folder still exists.
    ~LocalizedTextTest() override {
        LocalizationRead::Reset();
        engine::ResetEngine();
        engine::Application::Configure({});
    }

    // A text object whose localised component is created with the given key.
    engine::Handle<engine::Text> Label(const std::string& key) {
        auto object = engine::SceneObject::Create("Label");
        // The object stays inactive until LocalKey is set. Activating it earlier could run the
        // component's start-up with an empty key.
        object->SetActive(false);
        auto text = object->AddComponent<engine::Text>();
        text->SetText("editor text");
        object->AddComponent<Ridgefell::StaticLocalizedText>()->LocalKey = key;
        object->SetActive(true);
        return text;
    }

    testing_support::TempFolder folder;
};

TEST_F(LocalizedTextTest, TakesTheFirstFontOfTheLanguageAndTheTextOfItsKey) {
    auto manager = engine::SceneObject::Create("Localization")->AddComponent<Ridgefell::LocalizationManager>();
    // Two entries carry EN. The expected English.ttf shows that the first match in list order wins
    // and that the DE entry before it is passed over.
    manager->LocalFontConfigs = {{"DE", FontAsset("German", 0.6f)},
                                 {"EN", FontAsset("English", 0.7f)},
                                 {"EN", FontAsset("Second", 0.8f)}};
    const auto text = Label("Confirm");
    EXPECT_EQ(text->text(), "OK");
    EXPECT_EQ(text->font()->name(), "Assets/_Project_Assets/Fonts/English.ttf");
    EXPECT_EQ(Label("Missing")->text(), "[NoDefine]Missing");
}

TEST_F(LocalizedTextTest, KeepsItsOwnFontWithoutALanguageFontOrManager) {
    auto manager = engine::SceneObject::Create("Localization")->AddComponent<Ridgefell::LocalizationManager>();
    manager->LocalFontConfigs = {{"DE", FontAsset("German", 0.6f)}};
    EXPECT_EQ(Label("Confirm")->font(), engine::Font::Default());

    // This removes the manager made above. The label then falls back to the default font and an
    // error is logged, but its string still resolves, because the text does not depend on the
    // manager.
    engine::ResetEngine();
    const engine::LogCapture log;
    const auto text = Label("Confirm");
    EXPECT_EQ(text->font(), engine::Font::Default());
    EXPECT_EQ(text->text(), "OK");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot find singleton instance of LocalizationManager"));
}

}  // namespace
