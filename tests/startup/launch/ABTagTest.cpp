/*
 * Runs the launch procedure against different A/B configurations and checks which user tag ends up
 * in the settings, and the version stored beside it. A test writes the configuration, may seed a
 * tag as if from an earlier run, launches, and reads both settings back. The settings outlive a
 * single launch, so a tag carries over to the next one in the same test unless it is stored anew.
 * The last test follows the tag into the names of the analytics events.
 */
#include "tests/startup/launch/LaunchFixture.h"

#include "platform/engine/Random.h"
#include "startup/procedures/ProcedureConst.h"

using Ridgefell::ProcedureConst;

namespace launch_testing {
namespace {

class ABTagTest : public LaunchTest {
protected:
    // Needs the settings component that SetUp puts in the scene; the save makes the pair look like
    // the leftovers of an earlier run.
    void StoreTag(const std::string& tag, const std::string& version) {
        auto& setting = *Ridgefell::GameEntry::Setting();
        setting.SetString(ProcedureConst::UserTestTagKey, tag);
        setting.SetString(ProcedureConst::UserTestTagVersionKey, version);
        setting.Save();
    }
    std::string Tag() const { return Setting(ProcedureConst::UserTestTagKey); }
    std::string TagVersion() const { return Setting(ProcedureConst::UserTestTagVersionKey); }
};

TEST_F(ABTagTest, AssignsATagOnceAndKeepsItAcrossRuns) {
    WriteABTest(R"({"$type": "ABTestSO", "Enable": true, "Clear": false, "Tags": ["A", "B", "C"]})");
    SetVersion("1.2");
    // The seed makes the draw repeatable, but the checks accept any of the three tags and so do
    // not depend on the generator's sequence.
    engine::Random::InitState(7);
    RunLaunch();
    const std::string tag = Tag();
    EXPECT_TRUE(tag == "A" || tag == "B" || tag == "C") << tag;
    EXPECT_EQ(TagVersion(), "1.2");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "用户在1.2 被分类到 " + tag));

    // The tag survives a restart of the stores and, with Clear off, a new version.
    engine::SettingsStore::CloseShared();
    SetVersion("1.3");
    // Several seeds are tried because one redraw could hit the same tag by chance. With three
    // equally likely tags, five independent redraws would all match in only 1 of 243 cases.
    for (int seed = 0; seed < 5; ++seed) {
        engine::Random::InitState(seed);
        RunLaunch();
        EXPECT_EQ(Tag(), tag);
    }
    // The version names the release the tag was drawn under, not the last one launched.
    EXPECT_EQ(TagVersion(), "1.2");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "用户当前分类为 " + tag));
}

TEST_F(ABTagTest, ClearDrawsAFreshTagUnderANewVersionOnly) {
    WriteABTest(R"({"$type": "ABTestSO", "Enable": true, "Clear": true, "Tags": ["X"]})");
    // "Old" is not in the configured list, so its survival under 1.2 also shows that a stored tag
    // is not checked against the list. With "X" as the only choice, the later redraw has a known
    // result.
    StoreTag("Old", "1.2");
    SetVersion("1.2");
    RunLaunch();
    EXPECT_EQ(Tag(), "Old");

    SetVersion("1.3");
    RunLaunch();
    EXPECT_EQ(Tag(), "X");
    EXPECT_EQ(TagVersion(), "1.3");
}

TEST_F(ABTagTest, ABlankTagCountsAsNoTag) {
    WriteABTest(R"({"$type": "ABTestSO", "Enable": true, "Clear": false, "Tags": ["B"]})");
    // Beyond the ASCII space, tab and newline these are the no-break, ideographic and em spaces,
    // so trimming ASCII whitespace alone would fail here.
    for (const char* blank : {" \t ", "\u00A0", "\u3000", " \u2003\n"}) {
        SCOPED_TRACE(blank);
        // Each launch leaves "B" behind, so the blank has to be stored again for the next round.
        StoreTag(blank, "1.0.0");
        RunLaunch();
        EXPECT_EQ(Tag(), "B");
    }
}

TEST_F(ABTagTest, DisabledOrTaglessConfigurationClearsTheTag) {
    const struct {
        std::string configuration;
        // Switching the test off is silent, whereas an enabled test with an empty or absent list
        // is warned about.
        bool warnsOfNoTags;
    } cases[] = {
        {R"({"$type": "ABTestSO", "Enable": false, "Tags": ["A"]})", false},
        {R"({"$type": "ABTestSO", "Enable": true, "Clear": false, "Tags": []})", true},
        {R"({"$type": "ABTestSO", "Enable": true, "Clear": false})", true},
    };
    for (const auto& [configuration, warnsOfNoTags] : cases) {
        WriteABTest(configuration);
        StoreTag("A", "1.0.0");
        // Without this, the warning of an earlier case would count for a later one.
        log.Clear();
        RunLaunch();
        EXPECT_EQ(Tag(), "") << configuration;
        EXPECT_EQ(TagVersion(), "") << configuration;
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "lists no tags"), warnsOfNoTags) << configuration;
    }
    // The cleared tag is on disk, not only pending.
    engine::SettingsStore::CloseShared();
    EXPECT_EQ(Tag(), "");
}

TEST_F(ABTagTest, MissingOrForeignConfigurationKeepsTheStoredTag) {
    // A record of another type, a string where Enable needs a boolean, and broken text are all
    // treated like an absent file. Unlike a disabled test, none of them clears the tag.
    const std::string configurations[] = {
        "",  // no file
        R"({"$type": "TextAsset", "text": "Enable"})",
        R"({"$type": "ABTestSO", "Enable": "yes"})",
        "not json",
    };
    for (const auto& configuration : configurations) {
        const auto path = folder.File("data/game/Resources/ABTestSO.json");
        std::filesystem::remove(path);
        if (!configuration.empty()) WriteABTest(configuration);
        StoreTag("A", "0.9");
        log.Clear();
        RunLaunch();
        EXPECT_EQ(Tag(), "A") << configuration;
        EXPECT_EQ(TagVersion(), "0.9") << configuration;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "未找到ABTest配置文件ABTestSO")) << configuration;
    }
}

TEST_F(ABTagTest, TheTagPrefixesTheEnterGameEvent) {
    WriteABTest(R"({"$type": "ABTestSO", "Enable": true, "Clear": false, "Tags": ["B"]})");
    RunLaunch();
    SendAnalytics();
    ASSERT_EQ(analytics->events().size(), 2u);  // segmentation's daily event, then this one
    // Segmentation's event carries the prefix too, not just the one for entering the game.
    EXPECT_EQ(analytics->events()[0].name, "BUserCategory");
    EXPECT_EQ(analytics->events()[1].name, "BEnterGame");
    EXPECT_EQ(analytics->events()[1].key, "Load");
    EXPECT_EQ(analytics->events()[1].text, "EnterGame");
}

}  // namespace
}  // namespace launch_testing
