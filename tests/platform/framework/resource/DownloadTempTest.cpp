/*
 * Checks how the resource component treats its temporary download folder: deleting it, moving its
 * files into the read-write folder, and what happens when one move fails. A last test asks the
 * readiness queries about data that a local check has loaded. Files are planted directly through
 * the fixture's path helpers, so no download runs here, and results are read back from disk or
 * from captured log entries. Each test gets a fresh fixture with its own folders.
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

void WriteText(const std::string& path, const std::string& text) {
    // An output stream does not create missing folders, so nested names such as Deep/Er/New.pack
    // need this first.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class DownloadTempTest : public ResourceTest {};

TEST_F(DownloadTempTest, DeletingTheTemporaryFolderLogsOnlyWhenThereIsOne) {
    {
        // The inner scope ends this capture before the folder is filled, so the second capture is
        // judged by its own entries.
        engine::LogCapture log;
        resource->DeleteDownlaodTemp();
        EXPECT_TRUE(log.Entries().empty());
    }
    WriteText(Temp("Base/Scripts.pack"), "half");
    engine::LogCapture log;
    resource->DeleteDownlaodTemp();
    EXPECT_FALSE(fs::exists(Temp()));
    // Comparing the whole vector demands exactly one message, logged at Error level although the
    // deletion succeeds. ReadWrite("DownloadTemp") is used because Temp() joins an empty name and
    // so ends in a separator, which the message does not have.
    EXPECT_EQ(log.Messages(engine::LogLevel::Error), std::vector<std::string>{"删除：" + ReadWrite("DownloadTemp")});
}

TEST_F(DownloadTempTest, MovingTheTemporaryFolderReplacesFilesOfTheSameName) {
    WriteText(ReadWrite("Base/Scripts.pack"), "old");
    WriteText(ReadWrite("Keep.pack"), "untouched");
    WriteText(Temp("Base/Scripts.pack"), "new");
    WriteText(Temp("Deep/Er/New.pack"), "fresh");
    WriteText(Temp("ResourceVersion.dat"), "list");
    resource->DownloadTempFileMoveToReadWrite();
    EXPECT_EQ(ReadText(ReadWrite("Base/Scripts.pack")), "new");
    EXPECT_EQ(ReadText(ReadWrite("Deep/Er/New.pack")), "fresh");
    EXPECT_EQ(ReadText(ReadWrite("ResourceVersion.dat")), "list");
    EXPECT_EQ(ReadText(ReadWrite("Keep.pack")), "untouched");
    EXPECT_FALSE(fs::exists(Temp()));

    // Nothing to move: nothing happens.
    resource->DownloadTempFileMoveToReadWrite();
    EXPECT_EQ(ReadText(ReadWrite("Base/Scripts.pack")), "new");
}

TEST_F(DownloadTempTest, AFailedMoveKeepsWhatIsNotMovedAndTheVersionListLast) {
    WriteText(Temp("A.pack"), "a");
    WriteText(Temp("ResourceVersion.dat"), "list");
    WriteText(Temp("ResourceList.dat"), "local list");
    // A folder where a file should go: that move fails.
    fs::create_directories(ReadWrite("B.pack/blocked"));
    WriteText(Temp("B.pack"), "b");
    engine::LogCapture log;
    resource->DownloadTempFileMoveToReadWrite();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can not move"));
    EXPECT_EQ(ReadText(ReadWrite("A.pack")), "a");
    EXPECT_TRUE(fs::exists(Temp("B.pack")));
    EXPECT_TRUE(fs::exists(Temp("ResourceVersion.dat")));  // the old list still describes the folder
    EXPECT_TRUE(fs::exists(Temp("ResourceList.dat")));
    // The list must not arrive before the packs it describes, or the read-write folder would claim
    // a B.pack it does not hold.
    EXPECT_FALSE(fs::exists(ReadWrite("ResourceVersion.dat")));
}

TEST_F(DownloadTempTest, ReadinessFollowsTheLiveData) {
    EXPECT_FALSE(resource->IsResourceReady("Base/Scripts"));  // nothing known yet
    const std::string bundle = "Assets/_Project_Assets/Scripts/bundle.txt";
    InstallIntoReadWrite(Build(1, {{"Base/Scripts", {"base"}, {{bundle, AssetText("TextAsset", "x")}}}}, {}, "B"));
    ASSERT_TRUE(Check(true).Succeeded);
    EXPECT_TRUE(resource->IsResourceReady("Base/Scripts"));
    // Resource names are matched by exact case.
    EXPECT_FALSE(resource->IsResourceReady("base/scripts"));
    EXPECT_FALSE(resource->IsResourceReady(""));
    EXPECT_TRUE(resource->IsAssetReady(bundle));
    EXPECT_FALSE(resource->IsAssetReady("Assets/none"));
    EXPECT_FALSE(resource->IsAssetReady(""));
    // Only a local check has run, so there is no newer list that could ask for an update; a null
    // group is answered with false as well.
    EXPECT_FALSE(resource->GroupShouldUpdate(resource->GetResourceGroup("base")));
    EXPECT_FALSE(resource->GroupShouldUpdate(nullptr));
    EXPECT_EQ(resource->GetABInfo()->ABName, "B");

    EXPECT_FALSE(resource->IsNetError());
    resource->SetNetError(true);
    EXPECT_TRUE(resource->IsNetError());
}

}  // namespace
