/*
 * Checks reading and writing JSON records through nlohmann conversions, where unusable text gives
 * an empty result and not an exception.
 */
#include "platform/framework/JsonMapperHelper.h"

#include <gtest/gtest.h>

#include "platform/web/NotSupportedException.h"

namespace framework {
namespace {

// The member defaults matter: from_json passes them as fallbacks for absent keys.
struct Release {
    std::string Version = "0.0.0";
    int Build = 0;
};

// The library finds this pair by argument-dependent lookup, so both must stay in the namespace of
// Release.
void from_json(const nlohmann::json& json, Release& release) {
    release.Version = json.value("Version", release.Version);
    release.Build = json.value("Build", release.Build);
}

void to_json(nlohmann::json& json, const Release& release) {
    json = {{"Version", release.Version}, {"Build", release.Build}};
}

TEST(JsonMapperHelperTest, ReadsMembersByNameAndKeepsTheDefaultsOfMissingOnes) {
    const auto release = JsonMapperHelper::ToObject<Release>(R"({"Build": 7, "Unknown": true})");
    ASSERT_TRUE(release);
    EXPECT_EQ(release->Version, "0.0.0");
    EXPECT_EQ(release->Build, 7);
}

TEST(JsonMapperHelperTest, TextThatIsNoFittingObjectGivesNoRecord) {
    // The cases are empty text, an array, a bare string, a member of the wrong type and an object
    // cut short.
    for (const char* text : {"", "[1, 2]", "\"text\"", "{\"Build\": \"seven\"}", "{\"Build\": 1"})
        EXPECT_FALSE(JsonMapperHelper::ToObject<Release>(text)) << text;
}

TEST(JsonMapperHelperTest, AWrittenRecordReadsBack) {
    const auto back = JsonMapperHelper::ToObject<Release>(JsonMapperHelper::ToJson(Release{"1.2.3", 42}));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Version, "1.2.3");
    EXPECT_EQ(back->Build, 42);
}

TEST(JsonMapperHelperTest, ReadingIntoATypeNamedAtRunTimeIsNotSupported) {
    // Caught by hand because the message is checked too; the return skips the failure below.
    try {
        JsonMapperHelper::ToObject("MyCommon.BuildInfo", "{}");
    } catch (const NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "ToObject(Type objectType, string json)");
        return;
    }
    ADD_FAILURE() << "no exception";
}

}  // namespace
}  // namespace framework
