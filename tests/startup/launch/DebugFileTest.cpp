/*
 * Launches with different debug files in the save folder and checks which of their values reach
 * the static debug and language settings. The password decides first whether the file counts at
 * all; after that each value is judged by itself. Those statics last from one launch to the next,
 * and the fixture resets them only between tests, so loops over several files see what earlier
 * rounds left.
 */
#include "tests/startup/launch/LaunchFixture.h"

#include "startup/procedures/DebugPassword.h"

using Ridgefell::DebugConfig;
using Ridgefell::LocalizationRead;

namespace launch_testing {
namespace {

const std::string kPassword = Ridgefell::BuildSettings::kDebugPassword;

// Pastes both arguments in unescaped, so the password must hold no quote or backslash. File("p",
// "\"debug\": \"enabled\"") gives {"password": "p", "debug": "enabled"}; with empty members the
// comma is left out too.
std::string File(const std::string& password, const std::string& members) {
    return R"({"password": ")" + password + "\"" + (members.empty() ? "" : ", " + members) + "}";
}

class DebugFileTest : public LaunchTest {};

TEST_F(DebugFileTest, TheRightPasswordAppliesTheFile) {
    WriteDebugFile(File(kPassword, R"("language": "FR", "debug": "enabled", "testAdId": "enabled", "country_code": "NZ")"));
    RunLaunch();
    EXPECT_TRUE(DebugConfig::EnableDebugByDebugConfigFile);
    EXPECT_TRUE(DebugConfig::UseTestAdID);
    EXPECT_EQ(DebugConfig::CountryCode, "NZ");
    EXPECT_EQ(LocalizationRead::languageInEditorStr, "FR");
}

TEST_F(DebugFileTest, ValuesAreExactAndMissingOnesHaveNone) {
    // Values other than the defaults tell "left alone" from "cleared": the language must stay "DE"
    // for NONE, empty, null and absent, while the country code must lose its "US".
    LocalizationRead::languageInEditorStr = "DE";
    DebugConfig::CountryCode = "US";
    const std::string languages[] = {R"("language": "NONE")", R"("language": "")", R"("language": null)", ""};
    for (const auto& language : languages) {
        // Only the exact word "enabled" switches a flag on, so neither the capital in "Enabled"
        // nor "on" will do.
        WriteDebugFile(File(kPassword, language + (language.empty() ? "" : ", ") + R"("debug": "Enabled", "testAdId": "on")"));
        RunLaunch();
        EXPECT_EQ(LocalizationRead::languageInEditorStr, "DE") << language;
        EXPECT_FALSE(DebugConfig::EnableDebugByDebugConfigFile) << language;
        EXPECT_FALSE(DebugConfig::UseTestAdID) << language;
        EXPECT_FALSE(DebugConfig::CountryCode.has_value()) << language;
    }
}

TEST_F(DebugFileTest, AWrongOrEmptyPasswordOrABrokenFileAppliesNothing) {
    const std::string members = R"("language": "FR", "debug": "enabled", "testAdId": "enabled", "country_code": "NZ")";
    // The near misses are a 63-character prefix, one character too many, and one changed character
    // at index 40 with the length kept, so comparing only a prefix or the length would let one
    // through. The right password does not help when a member has the wrong type or the record is
    // cut short.
    const std::string files[] = {
        File(kPassword.substr(0, 63), members),
        File(kPassword + "x", members),
        File(std::string(kPassword).replace(40, 1, "?"), members),
        File("", members),
        R"({"language": "FR", "debug": "enabled"})",
        File(kPassword, R"("debug": true)"),
        "{\"password\": \"" + kPassword + "\", \"debug\": \"enabled\"",  // cut short
        "[1, 2]",
    };
    for (const auto& file : files) {
        WriteDebugFile(file);
        log.Clear();
        RunLaunch();
        EXPECT_FALSE(DebugConfig::EnableDebugByDebugConfigFile) << file;
        EXPECT_FALSE(DebugConfig::UseTestAdID) << file;
        EXPECT_FALSE(DebugConfig::CountryCode.has_value()) << file;
        EXPECT_EQ(LocalizationRead::languageInEditorStr, "") << file;
        // The launch goes on to its later steps all the same.
        EXPECT_TRUE(sdk::DesignEventSdk::IsInitialized()) << file;
    }
    // The log is cleared before each launch, so this speaks for the last file: an array is valid
    // JSON but no record.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not a valid JSON record; it is ignored"));
}

TEST_F(DebugFileTest, NoFileLeavesTheDefaults) {
    RunLaunch();
    EXPECT_FALSE(DebugConfig::EnableDebugByDebugConfigFile);
    EXPECT_FALSE(DebugConfig::CountryCode.has_value());
    // An absent debug file is normal and raises no warning. The absent A/B configuration is logged
    // as an error, which this count leaves out.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace launch_testing
