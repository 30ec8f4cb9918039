// The 3D text localisation and the translation preview, on objects made from asset files.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UiSceneTypes.h"
#include "presentation/localization/LanguageFile.h"
#include "presentation/localization/LoadLocalization.h"
#include "presentation/localization/LocalizationRead.h"
#include "presentation/localization/MeshTextLocalization.h"
#include "tests/support/DataFolderEngine.h"

namespace {

using nlohmann::json;
using Ridgefell::LocalizationRead;

// Builds objects from JSON as if they came from asset files, so the components run with fields
// loaded by the scene file code. Tests write the language or row files first, then make the
// object, then step the driver once before looking at the texts.
class LocalizationToolsTest : public ::testing::Test {
protected:
    LocalizationToolsTest() {
        LocalizationRead::Reset();
        // A scene file names component types by string, so the UI types and both localisation
        // components must be registered before Make can create them.
        engine::RegisterUiSceneTypes();
        framework::SceneTypeRegistry::Register<Ridgefell::MeshTextLocalization>();
        framework::SceneTypeRegistry::Register<Ridgefell::LoadLocalization>();
    }
    ~LocalizationToolsTest() override { LocalizationRead::Reset(); }

    engine::Handle<engine::SceneObject> Make(const json& object) {
        return framework::SceneFile::Instantiate(framework::AssetDocument{"Assets/Test.prefab", "Prefab", object});
    }
    void WriteLanguage(const std::string& code, std::vector<std::string> keys, std::vector<std::string> values) const {
        Ridgefell::LanguageData language;
        language.dataKeys = std::move(keys);
        language.dataValues = std::move(values);
        const auto file = data.folder.path() / "game/Resources/Localization" / (code + ".json");
        std::filesystem::create_directories(file.parent_path());
        Ridgefell::LanguageFile::Write(language, file.string());
    }

    // Declared before the driver, so it is built first and destroyed last.
    testing_support::DataFolderEngine data;
    engine::FrameDriver driver;
};

TEST_F(LocalizationToolsTest, A3DTextTakesTheMultilineEnglishTextOfItsKey) {
    // German is chosen and has its own text for the key, so seeing the English one proves that the
    // component asks for English itself. Without a German file the test would prove nothing, as
    // lookups then fall back to English anyway.
    LocalizationRead::languageInEditorStr = "DE";
    WriteLanguage("EN", {"Sign"}, {"Trail\\nMap"});
    WriteLanguage("DE", {"Sign"}, {"Weg"});
    const auto sign = Make({{"$type", "Prefab"},
                            {"name", "Sign"},
                            {"components", {{{"type", "Ridgefell::MeshTextLocalization"}, {"fields", {{"key", "Sign"}}}}}},
                            {"children", {{{"name", "Board"},
                                           {"active", false},
                                           {"components", {{{"type", "engine::TextMesh"}, {"fields", {{"text", "?"}}}}}}}}}});
    ASSERT_TRUE(sign);
    driver.Step(0.02f);
    // The argument includes inactive objects; Board is switched off and would be passed over
    // without it.
    const auto board = sign->GetComponentInChildren<engine::TextMesh>(true);
    EXPECT_EQ(board->text(), "Trail\nMap") << "English, whatever the language, from an inactive child";

    const auto bare = Make({{"$type", "Prefab"},
                            {"name", "Bare"},
                            {"components", {{{"type", "Ridgefell::MeshTextLocalization"}, {"fields", {{"key", "Sign"}}}}}}});
    driver.Step(0.02f);
    EXPECT_TRUE(bare) << "without a 3D text it does nothing";
}

class LoadLocalizationTest : public LocalizationToolsTest {
protected:
    static json Group(const std::string& name, int texts) {
        json children = json::array();
        for (int i = 0; i < texts; ++i)
            children.push_back({{"name", "T" + std::to_string(i)}, {"components", {{{"type", "engine::Text"}}}}});
        return {{"name", name}, {"children", children}};
    }
    // Each value joins key and code, such as Hello-CN, so a shown text tells which row and column
    // it came from. The JSON library sorts object keys by default, so the dumped row has CT right
    // after CN; the order expected on screen, with CT last, has to come from the component.
    static json Row(const std::string& key) {
        json row = {{"KEY", key}};
        for (const char* code : {"CN", "EN", "JA", "TH", "ID", "ES", "FR", "PT", "DE", "RU", "TR", "CT"})
            row[code] = key + "-" + code;
        return row;
    }
    // A preview of the rows text, with twelve texts in the first group and three in the second.
    engine::Handle<Ridgefell::LoadLocalization> Preview(const std::string& rows) {
        data.WriteAsset("Assets/Preview/Rows.txt", json{{"$type", "TextAsset"}, {"text", rows}}.dump());
        // The fields name the two groups by their path from the prefab's root, so the root's name
        // and the names passed to Group must match these strings.
        const auto preview = Make({{"$type", "Prefab"},
                                   {"name", "Preview"},
                                   {"components",
                                    {{{"type", "Ridgefell::LoadLocalization"},
                                      {"fields",
                                       {{"Text", {{"$asset", "Assets/Preview/Rows.txt"}}},
                                        {"Content1", {{"$object", "Preview/Group1"}}},
                                        {"Context2", {{"$object", "Preview/Group2"}}}}}}}},
                                   {"children", {Group("Group1", 12), Group("Group2", 3)}}});
        driver.Step(0.02f);
        return preview->GetComponent<Ridgefell::LoadLocalization>();
    }
    std::vector<std::string> Shown(const std::string& group) {
        std::vector<std::string> texts;
        // The group is looked up by path, so one preview at a time may exist if the result is to
        // be clear.
        for (const auto& text : engine::SceneObject::Find("Preview/" + group)->GetComponentsInChildren<engine::Text>())
            texts.push_back(text->text());
        return texts;
    }
};

TEST_F(LoadLocalizationTest, ShowsEachRowInTheChosenGroupAndStopsAtBothEnds) {
    const auto preview = Preview(json::array({Row("Hello"), Row("Bye")}).dump());
    const auto first = Shown("Group1");
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(first[0], "Hello-CN");
    EXPECT_EQ(first[8], "Hello-DE");
    EXPECT_EQ(first[11], "Hello-CT");

    preview->ShowPrev();
    EXPECT_EQ(Shown("Group1")[0], "Hello-CN") << "the first row stays";
    preview->ShowNext();
    // From the first of two rows the first call reaches Bye; the second finds no further row and
    // changes nothing.
    preview->ShowNext();
    EXPECT_EQ(Shown("Group1")[1], "Bye-EN") << "the last row stays";
    // Group2 has three texts, so it shows the first three columns of the current row, and Group1
    // keeps what it showed.
    preview->Font(2);
    EXPECT_EQ(Shown("Group2"), (std::vector<std::string>{"Bye-CN", "Bye-EN", "Bye-JA"}));
    EXPECT_EQ(Shown("Group1")[0], "Bye-CN");
}

TEST_F(LoadLocalizationTest, RowsThatAreNoArrayOfRowsShowNothing) {
    // Broken JSON, an object and an array of numbers are each reported; the empty array is a valid
    // list without rows, so it shows nothing and logs no such error.
    for (const char* rows : {"[{\"KEY\": ", "{\"KEY\": \"Hello\"}", "[1, 2]", "[]"}) {
        const engine::LogCapture log;
        const auto preview = Preview(rows);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "The translation preview's rows are no JSON array of rows."),
                  std::string(rows) != "[]")
            << rows;
        EXPECT_EQ(Shown("Group1")[0], "") << rows;
        preview->ShowNext();
        preview->ShowPrev();
        EXPECT_EQ(Shown("Group1")[0], "") << rows;
        // The step lets the destruction take effect; otherwise the next round's lookup by path
        // could find this preview instead of its own.
        engine::Destroy(preview->sceneObject());
        driver.Step(0.02f);
    }
}

}  // namespace
