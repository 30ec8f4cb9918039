/*
 * Runs path-based loads through the static ResourceLoader calls and checks who is answered, in
 * what order and with which hold on the asset. The fixture writes one asset, and its helper turns
 * both callbacks into journal strings, so outcome and order compare as one list. Callback loads
 * are answered while a frame steps, so these tests request first, then step, then read the
 * journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "startup/loaders/AssetUtility.h"
#include "startup/loaders/ResourceLoader.h"
#include "tests/startup/loaders/LoadersFixture.h"

namespace {

using Ridgefell::ResourceLoader;

class ResourceLoaderTest : public loaders_testing::LoadersTest {
protected:
    // Members are initialised before this body runs, so kPark already holds its path here although
    // it is declared further down.
    ResourceLoaderTest() { WriteAsset(kPark, R"({"$type": "TextAsset", "text": "park"})"); }

    // Loads the path, noting "<tag>:ok:<text>" or "<tag>:fail:<message>".
    void Load(const std::string& path, const std::string& tag) {
        // The callbacks run in a later step, when the caller's tag string may be gone, so each
        // keeps a copy of it.
        ResourceLoader::LoadAsset(
            path, "TextAsset",
            [this, tag](std::string, framework::Asset asset) {
                assets.push_back(asset);
                journal.push_back(tag + ":ok:" + asset->fields["text"].get<std::string>());
            },
            [this, tag](std::string, std::string message) { journal.push_back(tag + ":fail:" + message); });
    }
    std::size_t Loaded() const { return resource->Manager().LoadedAssetCount(); }

    const std::string kPark = Ridgefell::AssetUtility::GetConfigAsset("Park", false);
    std::vector<std::string> journal;
    std::vector<framework::Asset> assets;
};

TEST_F(ResourceLoaderTest, TheFirstCompletionAnswersEveryWaitingCallerInRequestOrder) {
    Load(kPark, "a");
    Load(kPark, "b");
    Load(kPark, "c");
    // Counted before any frame has run, so all three callers are still waiting; the step brings it
    // to zero.
    EXPECT_EQ(ResourceLoader::WaitingCount(kPark), 3);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:ok:park", "b:ok:park", "c:ok:park"}));
    EXPECT_EQ(ResourceLoader::WaitingCount(kPark), 0);
    // Every request took its own hold on the asset: it stays until the last caller hands it back.
    ASSERT_EQ(assets.size(), 3u);
    ResourceLoader::UnloadAsset(assets[0]);
    ResourceLoader::UnloadAsset(assets[1]);
    // The count is of assets, not of holds: one asset with three holds is still 1 after two
    // returns.
    EXPECT_EQ(Loaded(), 1u);
    ResourceLoader::UnloadAsset(assets[2]);
    EXPECT_EQ(Loaded(), 0u);
}

TEST_F(ResourceLoaderTest, AFailedLoadFailsEveryCallerOfThatPathOnly) {
    const std::string missing = Ridgefell::AssetUtility::GetConfigAsset("Missing", false);
    Load(missing, "a");
    Load(kPark, "b");
    Load(missing, "c");
    Step();
    // The first completion of the missing path answers both of its callers.
    const std::string failed = ":fail:Can not load asset '" + missing + "'.";
    // Requested second, "b" is answered last, because the failure for "a" takes "c" along before
    // Park completes.
    EXPECT_EQ(journal, (std::vector<std::string>{"a" + failed, "c" + failed, "b:ok:park"}));
}

TEST_F(ResourceLoaderTest, CompletionsOfOtherRequestersAreLeftAlone) {
    Load(kPark, "mine");
    // This request goes past the loader with its own user data, so its completion for the same
    // path must add no second journal entry.
    resource->LoadAsset(kPark, "TextAsset", {}, framework::UserData("someone else"));
    Step();
    EXPECT_EQ(journal, std::vector<std::string>{"mine:ok:park"});
}

TEST_F(ResourceLoaderTest, TheSynchronousLoadAnswersTheAssetOrNullWithTheLoggedPath) {
    const engine::LogCapture log;
    const auto asset = ResourceLoader::LoadAsset(kPark, "TextAsset");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->fields["text"], "park");
    ResourceLoader::UnloadAsset(asset);
    // With no asset behind the path the call returns null, and the error carries the path as it
    // was passed.
    EXPECT_EQ(ResourceLoader::LoadAsset("Configs/Park.txt", "TextAsset"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LoadAsset为空:Configs/Park.txt"));
}

TEST_F(ResourceLoaderTest, GroupsAreReadyAtOnceInEditorResourceMode) {
    EXPECT_TRUE(ResourceLoader::IsResourceGroupReady("base"));
    // The same group name now gives false, so the first answer came from the mode and not from the
    // group.
    Ridgefell::GameEntry::Base()->SetEditorResourceMode(false);
    const engine::LogCapture log;
    EXPECT_FALSE(ResourceLoader::IsResourceGroupReady("base"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "资源组 base准备完成:false"));
}

}  // namespace
