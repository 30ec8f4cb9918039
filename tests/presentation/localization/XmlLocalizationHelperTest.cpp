/*
 * Feeds XML text to the dictionary parser and checks which strings end up in a localization
 * component. The fixture creates a fresh component for each test, and Parse hands it to a new
 * helper on every call, so what carries over between two calls lives in the component. The tests
 * cover language selection, duplicate keys, malformed input and external entities, reading the
 * outcome from the return value, the log and GetString.
 */
#include "presentation/localization/XmlLocalizationHelper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/engine/EngineReset.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/TempFolder.h"

namespace {

using Ridgefell::XmlLocalizationHelper;

// English appears twice with German in between, so a reader that stopped at the first match would
// miss Menu.Play. The Comment element has a Key and Value like a String, which shows that the
// element name decides, and &amp; must come back as a plain ampersand.
const std::string kDictionaries = R"(<?xml version="1.0" encoding="UTF-8"?>
<Dictionaries>
  <Dictionary Language="English">
    <String Key="Game.Title" Value="Bike Park" />
    <Comment Key="Skipped" Value="not a String" />
    <String Key="Game.Quit" Value="Quit &amp; leave" />
  </Dictionary>
  <Dictionary Language="German">
    <String Key="Game.Title" Value="Fahrradpark" />
  </Dictionary>
  <Dictionary Language="English">
    <String Key="Menu.Play" Value="Play" />
  </Dictionary>
</Dictionaries>)";

class XmlLocalizationHelperTest : public ::testing::Test {
protected:
    XmlLocalizationHelperTest() {
        engine::Log::SetEcho(false);
        engine::ResetEngine();
        localization = engine::SceneObject::Create("Localization")->AddComponent<framework::LocalizationComponent>();
    }
    ~XmlLocalizationHelperTest() override { engine::ResetEngine(); }

    bool Parse(const std::string& text) { return XmlLocalizationHelper().ParseData(*localization, text, {}); }

    engine::Handle<framework::LocalizationComponent> localization;
};

TEST_F(XmlLocalizationHelperTest, ReadsTheStringsOfEveryDictionaryOfTheCurrentLanguage) {
    ASSERT_TRUE(Parse(kDictionaries));
    EXPECT_EQ(localization->GetString("Game.Title"), "Bike Park");
    EXPECT_EQ(localization->GetString("Game.Quit"), "Quit & leave");
    EXPECT_EQ(localization->GetString("Menu.Play"), "Play");
    EXPECT_EQ(localization->GetString("Skipped"), "");

    // German needs a new component: the old one already holds Game.Title, and adding that key
    // again would stop the reading as a duplicate.
    engine::ResetEngine();
    localization = engine::SceneObject::Create("Localization")->AddComponent<framework::LocalizationComponent>();
    localization->SetLanguage("German");
    ASSERT_TRUE(Parse(kDictionaries));
    EXPECT_EQ(localization->GetString("Game.Title"), "Fahrradpark");
    EXPECT_EQ(localization->GetString("Menu.Play"), "");
}

TEST_F(XmlLocalizationHelperTest, ADuplicateKeyStopsTheReadingWithAWarning) {
    const engine::LogCapture log;
    EXPECT_FALSE(Parse(R"(<Dictionaries><Dictionary Language="English">
        <String Key="A" Value="1"/><String Key="A" Value="2"/><String Key="B" Value="3"/>
        </Dictionary></Dictionaries>)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Can not add raw string with key 'A' which may be invalid or duplicate."));
    // A failed parse does not roll back: the first value of A stays although the call answered
    // false.
    EXPECT_EQ(localization->GetString("A"), "1");
    EXPECT_EQ(localization->GetString("B"), "") << "nothing after the failed add is read";
}

TEST_F(XmlLocalizationHelperTest, TextThatIsNoDictionaryXmlIsLoggedAndAnswersFalse) {
    const char* damaged[] = {
        "",
        "<Dictionaries><Dictionary Language=\"English\">",
        "<Other/>",
        "<Dictionaries><Dictionary Language=\"English\"><String Value=\"no key\"/></Dictionary></Dictionaries>",
    };
    // A new capture for each text keeps a warning from an earlier round from satisfying the check.
    // The compared message ends at the opening quote because the exception text after it may
    // differ by case.
    for (const char* text : damaged) {
        const engine::LogCapture log;
        EXPECT_FALSE(Parse(text)) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can not parse dictionary data with exception '")) << text;
    }
}

TEST_F(XmlLocalizationHelperTest, ExternalEntitiesAreNeverRead) {
    const testing_support::TempFolder folder;
    const std::string secret = folder.File("secret.txt");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the parser could open the file.
    std::ofstream(secret) << "private text";
    const std::string withEntity = R"(<?xml version="1.0"?>
<!DOCTYPE Dictionaries [<!ENTITY secret SYSTEM "file://)" + secret + R"(">]>
<Dictionaries><Dictionary Language="English"><String Key="K" Value="&secret;"/></Dictionary></Dictionaries>)";
    // The result is ignored on purpose: the parser may refuse the document or accept it, as long
    // as the file's content does not show up under K.
    Parse(withEntity);
    EXPECT_EQ(localization->GetString("K").find("private text"), std::string::npos);
}

}  // namespace
