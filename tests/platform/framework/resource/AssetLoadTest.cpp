/*
 * Loads assets from installed resource packs and checks results, failure statuses and how long
 * assets stay loaded. The fixture builds three installed resources and one that is known but not
 * downloaded, linked by a small chain of dependencies. Asynchronous loads answer through callbacks
 * that fill a LoadRecord while frames run; synchronous ones return the asset or null and log the
 * reason. Loading an asset also holds its dependencies, and LoadedAssetCount shows whether
 * everything was given back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Log.h"
#include "tests/platform/framework/resource/ResourceFixture.h"

using namespace framework;
using namespace resource_testing;
namespace fs = std::filesystem;

namespace {

const std::string kTrack = "Assets/_Project_Assets/Prefabs/Track.prefab";
const std::string kMaterial = "Assets/_Project_Assets/Materials/Dirt.mat";
const std::string kTexture = "Assets/_Project_Assets/Textures/Dirt.png";
const std::string kOrphan = "Assets/_Project_Assets/Prefabs/Orphan.prefab";
// Lies in the same resource as Later, so the build knows it but it can't be loaded. That makes it
// a dependency that fails without being unknown.
const std::string kMissingDependency = "Assets/_Project_Assets/Materials/Gone.mat";
const std::string kRaw = "Assets/_Project_Assets/Raw/blob.bytes";
const std::string kLater = "Assets/_Project_Assets/Prefabs/Later.prefab";

// One asynchronous load's outcome.
struct LoadRecord {
    bool done = false;
    Asset asset;
    LoadResourceStatus status = LoadResourceStatus::Success;
    std::string errorMessage;
    UserData userData;
    // Negative until a success sets it, so a duration of zero or more shows that the callback
    // delivered one.
    float duration = -1;
};

// Track depends on Dirt.mat, which depends on Dirt.png (all installed); Orphan depends on an
// asset whose resource is never downloaded; Later sits in a resource not downloaded either. The
// binary blob depends on both kinds, which a load must not reach.
class AssetLoadTest : public ResourceTest {
protected:
    AssetLoadTest() {
        const auto build = Build(1,
                                 {{"Park/Prefabs", {"park"}, {{kTrack, AssetText("Prefab", "track")}, {kOrphan, AssetText("Prefab", "orphan")}}},
                                  {"Park/Materials", {"park"}, {{kMaterial, AssetText("Material", "dirt")}, {kTexture, AssetText("Texture", "png")}}},
                                  {"Park/Raw", {}, {{kRaw, "raw bytes"}}, true},
                                  {"Later/Prefabs", {"later"}, {{kLater, AssetText("Prefab", "later")}, {kMissingDependency, AssetText("Material", "gone")}}}},
                                 {{kTrack, {kMaterial}},
                                  {kMaterial, {kTexture}},
                                  {kOrphan, {kMissingDependency}},
                                  {kRaw, {kMaterial, kMissingDependency}}});
        InstallIntoReadWrite(build);
        // The pack and its entry in the list go together, which leaves the folder as if the
        // resource had never arrived. The check afterwards must still succeed and decides what
        // counts as ready.
        fs::remove(ReadWrite("Later/Prefabs.pack"));
        RewriteReadWriteListWithout("Later/Prefabs");
        EXPECT_TRUE(Check(true).Succeeded);
    }
    // The read-write folder's list, as if that resource had never been downloaded.
    void RewriteReadWriteListWithout(const std::string& name) {
        std::ifstream in(ReadWrite("ResourceList.dat"), std::ios::binary);
        // Reads the whole list into memory before the same file is truncated and rewritten below.
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        auto list = LocalVersionListSerializer::Deserialize(bytes).value();
        std::erase_if(list.Resources, [&](const LocalVersionList::Resource& r) { return r.Name == name; });
        // The temporary stream closes at the end of the statement, so the list is completely on
        // disk before the constructor runs its check.
        std::ofstream(ReadWrite("ResourceList.dat"), std::ios::binary | std::ios::trunc)
            << LocalVersionListSerializer::Serialize(list);
    }
    // The callbacks keep a reference to the record, so it must stay in place until the load has
    // ended.
    void LoadAsync(const std::string& name, const std::string& type, LoadRecord& record) {
        LoadAssetCallbacks callbacks;
        callbacks.LoadAssetSuccessCallback = [&record](const std::string&, const Asset& asset, float duration, const UserData& data) {
            record = {true, asset, LoadResourceStatus::Success, {}, data, duration};
        };
        callbacks.LoadAssetFailureCallback = [&record](const std::string&, LoadResourceStatus status, const std::string& message,
                                                       const UserData& data) { record = {true, nullptr, status, message, data, -1}; };
        resource->LoadAsset(name, type, callbacks, UserData("ResourceLoader"));
    }
};

TEST_F(AssetLoadTest, AsynchronousLoadsAnswerLaterWithTheirUserData) {
    LoadRecord track;
    LoadAsync(kTrack, "Prefab", track);
    EXPECT_FALSE(track.done);  // never inside the request
    ASSERT_TRUE(RunUntil([&] { return track.done; }));
    ASSERT_TRUE(track.asset);
    EXPECT_EQ(track.asset->fields.value("value", ""), "track");
    EXPECT_TRUE(track.userData.Is("ResourceLoader"));
    EXPECT_GE(track.duration, 0.0f);
    // The dependencies came with it and stay loaded as long as it does.
    EXPECT_EQ(resource->Manager().LoadedAssetCount(), 3u);
    resource->UnloadAsset(track.asset);
    EXPECT_EQ(resource->Manager().LoadedAssetCount(), 0u);
}

TEST_F(AssetLoadTest, AsynchronousFailuresCarryTheirStatus) {
    // This pack holds both the material and the texture, while the track's own pack stays intact.
    std::ofstream(ReadWrite("Park/Materials.pack"), std::ios::binary | std::ios::trunc) << "RFPK damaged";
    // The status tells where a load failed. With the pack damaged, asking for the texture itself
    // gives AssetError, but asking for the track gives DependencyError, since its material fails.
    // Orphan gives the same because its material was never downloaded, whereas Later, asked for
    // directly, gives NotReady. The blob is refused as binary before its dependencies matter.
    const std::vector<std::tuple<std::string, std::string, LoadResourceStatus>> cases = {
        {"Assets/_Project_Assets/Prefabs/Unknown.prefab", "Prefab", LoadResourceStatus::NotExist},
        {"", "Prefab", LoadResourceStatus::NotExist},
        {kLater, "Prefab", LoadResourceStatus::NotReady},
        {kOrphan, "Prefab", LoadResourceStatus::DependencyError},
        {kRaw, "", LoadResourceStatus::TypeError},
        {kTexture, "Prefab", LoadResourceStatus::AssetError},  // its pack is damaged
        {kTrack, "Prefab", LoadResourceStatus::DependencyError},
    };
    // Sized once and not changed afterwards, because the pending callbacks refer to its elements.
    std::vector<LoadRecord> records(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) LoadAsync(std::get<0>(cases[i]), std::get<1>(cases[i]), records[i]);
    ASSERT_TRUE(RunUntil([&] { return std::all_of(records.begin(), records.end(), [](const LoadRecord& r) { return r.done; }); }));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_FALSE(records[i].asset) << std::get<0>(cases[i]);
        EXPECT_EQ(records[i].status, std::get<2>(cases[i])) << std::get<0>(cases[i]) << ": " << records[i].errorMessage;
        EXPECT_FALSE(records[i].errorMessage.empty());
    }
    EXPECT_STREQ(LoadResourceStatusName(LoadResourceStatus::NotReady), "NotReady");
    EXPECT_EQ(resource->Manager().LoadedAssetCount(), 0u);  // nothing of a failed load stays held
}

TEST_F(AssetLoadTest, SynchronousLoadsLogEachFailureWithItsText) {
    // A name has to begin with "Assets/" in exactly that case, or it is invalid; a well-formed but
    // unknown name gets a different text. For Orphan the message names the dependency that failed
    // as well as the asset asked for.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Asset name is invalid."},
        {"Prefabs/Track.prefab", "Asset name 'Prefabs/Track.prefab' is invalid."},
        {"assets/_Project_Assets/Prefabs/Track.prefab", "Asset name 'assets/_Project_Assets/Prefabs/Track.prefab' is invalid."},
        {"Assets/Unknown.prefab", "Can not load asset 'Assets/Unknown.prefab'."},
        {kRaw, "Can not load asset '" + kRaw + "' which is a binary asset."},
        {kOrphan, "Can not load dependency asset '" + kMissingDependency + "' when load asset '" + kOrphan + "'."},
    };
    for (const auto& [name, message] : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(resource->LoadAsset(name, "Prefab")) << name;
        // Comparing the full list demands exactly one error per load, so a failing dependency must
        // not log a line of its own.
        EXPECT_EQ(log.Messages(engine::LogLevel::Error), std::vector<std::string>{message}) << name;
    }
    engine::LogCapture log;
    // The track exists as a Prefab. Asking for it as another type fails and leaves neither it nor
    // its dependencies loaded.
    EXPECT_FALSE(resource->LoadAsset(kTrack, "Texture"));  // another type
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(resource->Manager().LoadedAssetCount(), 0u);
}

TEST_F(AssetLoadTest, LoadsShareOneAssetUntilEachIsUnloaded) {
    const Asset first = resource->LoadAsset(kTrack, "Prefab");
    const Asset second = resource->LoadAsset(kTrack, "Prefab");
    ASSERT_TRUE(first);
    // Both loads give the same object, but each needs its own unload.
    EXPECT_EQ(first, second);
    const Asset material = resource->LoadAsset(kMaterial, "Material");
    resource->UnloadAsset(first);
    resource->UnloadAsset(second);
    // The track is gone after its second unload. The material was also loaded by itself, so it
    // stays and keeps its texture, until the unload below brings the count from 2 to 0.
    EXPECT_EQ(resource->Manager().LoadedAssetCount(), 2u);  // the material and its texture
    resource->UnloadAsset(material);
    EXPECT_EQ(resource->Manager().LoadedAssetCount(), 0u);

    engine::LogCapture log;
    // The test's own pointer keeps the object alive, but the manager no longer counts it as
    // loaded, so one unload too many gives a warning.
    resource->UnloadAsset(first);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not loaded"));
}

TEST_F(AssetLoadTest, EditorResourceModeLoadsTheAssetFiles) {
    base->SetEditorResourceMode(true);
    const std::string name = "Assets/_Project_Assets/Configs/Only.txt";
    fs::create_directories(folder.path() / "game/Assets/_Project_Assets/Configs");
    // In this mode an asset is read from a file under the game folder named after it with ".json"
    // added.
    std::ofstream(folder.path() / "game" / (name + ".json")) << AssetText("TextAsset", "from the project");
    const Asset asset = resource->LoadAsset(name, "TextAsset");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->fields.value("value", ""), "from the project");
    LoadRecord record;
    // The track is in an installed pack, yet it is reported as not existing: this mode does not
    // fall back to the packs.
    LoadAsync(kTrack, "Prefab", record);  // in no asset file
    ASSERT_TRUE(RunUntil([&] { return record.done; }));
    EXPECT_EQ(record.status, LoadResourceStatus::NotExist);
}

}  // namespace
