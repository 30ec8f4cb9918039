/*
 * Checks how a text key becomes a text: a language code is chosen, that language's file is read
 * into a table, and lookups go to the table. The fixture writes English and German files into a
 * temporary folder and points the application info at it, so the device's language and region are
 * whatever `Device` last set. LocalizationRead keeps its state in statics, which is why it is
 * reset before and after each test. The language has to be set up before the first lookup, since
 * that loads the tables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/Log.h"
#include "presentation/localization/LanguageFile.h"
#include "presentation/localization/LocalizationRead.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::SystemLanguage;
using Ridgefell::LanguageData;
using Ridgefell::LocalizationRead;

class LocalizationReadTest : public ::testing::Test {
protected:
    LocalizationReadTest() {
        engine::Log::SetEcho(false);
        LocalizationRead::Reset();
        Device(SystemLanguage::English, "US");
        // The doubled backslashes store a backslash and a letter, two characters, not a real line
        // break or tab; turning them into one is GetMultilineText's work.
        Write("EN", {{"Confirm", "OK"}, {"Only_English", "English only"}, {"Lines", "a\\nb\\tc"}});
        Write("DE", {{"Confirm", "Bestätigen"}, {"Lines", "x\\ny"}});
    }
    ~LocalizationReadTest() override {
        LocalizationRead::Reset();
        // The application info is global and names paths in `folder`, which is destroyed after
        // this body, so it is emptied here.
        engine::Application::Configure({});
    }

    void Device(SystemLanguage language, const std::string& region) {
        engine::ApplicationInfo info;
        info.dataPath = folder.File("game");
        info.persistentDataPath = folder.File("persistent");
        info.systemLanguage = language;
        info.regionCode = region;
        engine::Application::Configure(info);
    }
    std::string File(const std::string& code) const {
        return folder.File("game/Resources/Localization/" + code + ".json");
    }
    void Write(const std::string& code, const std::vector<std::pair<std::string, std::string>>& texts,
               std::vector<std::string> extraKeys = {}) const {
        LanguageData language;
        language.type = code;
        for (const auto& [key, text] : texts) {
            language.dataKeys.push_back(key);
            language.dataValues.push_back(text);
        }
        // These keys follow the paired ones and get no value, so the key list ends up longer than
        // the value list.
        for (auto& key : extraKeys) language.dataKeys.push_back(std::move(key));
        std::filesystem::create_directories(std::filesystem::path(File(code)).parent_path());
        Ridgefell::LanguageFile::Write(language, File(code));
    }

    testing_support::TempFolder folder;
};

TEST_F(LocalizationReadTest, SystemLanguagesMapToCodesAndUnmappedOnesToEnglishByRegion) {
    // The numbers are system language values. 6 and 40 share CN, while those in the last row have
    // no code of their own and give EN because the fixture's region is US; with region IN, 10, 0
    // and 42 give IN, and 6 still gives CN.
    const std::pair<int, const char*> cases[] = {
        {1, "AR"}, {6, "CN"}, {14, "FR"}, {15, "DE"}, {20, "ID"}, {21, "IT"}, {22, "JA"}, {23, "KO"}, {27, "PL"},
        {28, "PT"}, {30, "RU"}, {34, "ES"}, {36, "TH"}, {37, "TR"}, {39, "VI"}, {40, "CN"}, {41, "TC"},
        {10, "EN"}, {0, "EN"}, {42, "EN"}, {2, "EN"}, {-5, "EN"},
    };
    for (const auto& [language, code] : cases) EXPECT_EQ(LocalizationRead::GetLanguageAll(language), code) << language;
    Device(SystemLanguage::English, "IN");
    for (int unmapped : {10, 0, 42}) EXPECT_EQ(LocalizationRead::GetLanguageAll(unmapped), "IN") << unmapped;
    EXPECT_EQ(LocalizationRead::GetLanguageAll(6), "CN");
}

TEST_F(LocalizationReadTest, OverridesComeBeforeTheDevice) {
    Device(SystemLanguage::German, "DE");
    EXPECT_EQ(LocalizationRead::GetLanguage(), "DE");
    // Each setting outranks the one before: the number beats the device's German, and the string
    // beats the number unless it is NONE, which counts as unset.
    LocalizationRead::languageInEditor = 6;
    EXPECT_EQ(LocalizationRead::GetLanguage(), "CN");
    LocalizationRead::languageInEditorStr = "NONE";
    EXPECT_EQ(LocalizationRead::GetLanguage(), "CN");
    LocalizationRead::languageInEditorStr = "FR";
    const engine::LogCapture log;
    EXPECT_EQ(LocalizationRead::GetLanguage(), "FR");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GetLanguage : languageInEditorStr :FR systemLanguage :15"));
}

TEST_F(LocalizationReadTest, TextsComeFromTheChosenTableAndEnglishOnlyWhenAskedFor) {
    Device(SystemLanguage::German, "DE");
    EXPECT_EQ(LocalizationRead::GetText("Confirm"), "Bestätigen");
    // The key exists in the English table but not the German one, and plain GetText does not look
    // further. A second argument switches to English even when it is no language code, as
    // `anything` shows.
    EXPECT_EQ(LocalizationRead::GetText("Only_English"), "[NoDefine]Only_English");
    EXPECT_EQ(LocalizationRead::GetText("Only_English", "anything"), "English only");
    EXPECT_EQ(LocalizationRead::GetText("Lines"), "x\\ny");
    EXPECT_EQ(LocalizationRead::GetMultilineText("Lines"), "x\ny");
    EXPECT_EQ(LocalizationRead::GetMultilineText("Lines", "EN"), "a\nb\tc");
    // The tables are read once: a later language change waits for the next run.
    LocalizationRead::languageInEditorStr = "EN";
    EXPECT_EQ(LocalizationRead::GetText("Confirm"), "Bestätigen");
    // ReadData reads the file of the language now chosen and returns that table, but leaves the
    // loaded one in place, as the next lookup shows.
    EXPECT_EQ(LocalizationRead::ReadData().at("Confirm"), "OK");
    EXPECT_EQ(LocalizationRead::GetText("Confirm"), "Bestätigen");
}

TEST_F(LocalizationReadTest, AMissingChosenFileFallsBackToEnglishAndNoFileAtAllToNoDefine) {
    struct Case {
        SystemLanguage language;
        std::string region;
        std::string override;
        std::string confirm;
    };
    const Case cases[] = {
        {SystemLanguage::French, "FR", "", "OK"},
        {SystemLanguage::English, "IN", "", "OK"},   // no "IN" file
        {SystemLanguage::English, "US", "XX", "OK"},  // an override without a file
        {SystemLanguage::English, "US", "../EN", "OK"},  // no resource name
    };
    for (const auto& c : cases) {
        // Tables are loaded once, so each case has to drop them before its own language can be
        // read.
        LocalizationRead::Reset();
        Device(c.language, c.region);
        LocalizationRead::languageInEditorStr = c.override;
        EXPECT_EQ(LocalizationRead::GetText("Confirm"), c.confirm) << c.region << c.override;
    }
    std::filesystem::remove(File("EN"));
    LocalizationRead::Reset();
    const engine::LogCapture log;
    EXPECT_EQ(LocalizationRead::GetText("Confirm"), "[NoDefine]Confirm");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "未检测到语言配置文件"));
}

TEST_F(LocalizationReadTest, TheIndianEnglishFileServesEnglishInIndia) {
    Write("IN", {{"Confirm", "Okay"}});
    Device(SystemLanguage::English, "IN");
    EXPECT_EQ(LocalizationRead::GetText("Confirm"), "Okay");
}

TEST_F(LocalizationReadTest, ADamagedFileIsLoggedOnceAndEnglishServes) {
    Device(SystemLanguage::German, "DE");
    const std::string damaged[] = {
        R"({"$type": "TextAsset", "text": "not base64!"})",
        R"({"$type": "TextAsset", "text": "QUJDREVGR0hJSktMTU5PUA=="})",  // one block under no key
    };
    for (const auto& text : damaged) {
        LocalizationRead::Reset();
        Device(SystemLanguage::German, "DE");
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the first lookup reads the file.
        std::ofstream(File("DE"), std::ios::trunc) << text;
        const engine::LogCapture log;
        EXPECT_NO_THROW(EXPECT_EQ(LocalizationRead::GetText("Confirm"), "OK")) << text;
        EXPECT_EQ(LocalizationRead::GetText("Lines"), "a\\nb\\tc");
        // Two lookups but one error: after the first failure the English table is kept and the
        // file is not tried again.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Language file 'DE' can not be read")) << text;
    }
}

TEST_F(LocalizationReadTest, UnpairedKeysAreDroppedAndARepeatedKeyKeepsItsLastText) {
    Write("DE", {{"Confirm", "Bestätigen"}, {"Confirm", "Ja"}}, {"Unpaired"});
    Device(SystemLanguage::German, "DE");
    const engine::LogCapture log;
    // Three keys meet two values: `Unpaired` has no partner and is dropped, and the two Confirm
    // pairs share one entry, in which the later Ja replaces the earlier text.
    EXPECT_EQ(LocalizationRead::GetData().size(), 1u);
    EXPECT_EQ(LocalizationRead::GetText("Confirm"), "Ja");
    EXPECT_EQ(LocalizationRead::GetText("Unpaired"), "[NoDefine]Unpaired");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "repeats the key 'Confirm'"));
}

TEST_F(LocalizationReadTest, ReadingLogsTheCodeAndTheFilesLengthNotItsText) {
    Device(SystemLanguage::German, "DE");
    const engine::LogCapture log;
    LocalizationRead::Init();
    const auto messages = log.Messages(engine::LogLevel::Info);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("language: DE, tempAsset=")) << messages[0];
    EXPECT_TRUE(messages[0].ends_with(" characters")) << messages[0];
}

TEST(LanguageDataTest, TheRecordReadsAsItsLinesAndPairsByPosition) {
    LanguageData language;
    language.type = "EN";
    language.dataKeys = {"a", "b", "c"};
    language.dataValues = {"1", "2"};
    language.OnAfterDeserialize();
    EXPECT_EQ(language.data.size(), 2u);
    EXPECT_EQ(language.ToString().substr(0, 7), "Type:EN");
    EXPECT_NE(language.ToString().find("\nKey:[a] ==> Value:[1]"), std::string::npos);
    // Serialising rebuilds both lists from the paired data, so key c, which had no value, is gone
    // and the lists match again at two.
    language.OnBeforeSerialize();
    EXPECT_EQ(language.dataKeys.size(), 2u);
    EXPECT_EQ(language.dataValues.size(), 2u);
}

}  // namespace
