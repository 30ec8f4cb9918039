#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "persistence/json/FilePrefs.h"
#include "tests/persistence/SaveFolderFixture.h"

namespace Demo1::Runtime {
namespace {

class FilePrefsTest : public SaveFolderTest {
protected:
    std::string File() { return folder.File("data/FilePrefs/FilePrefs.json"); }
};

TEST_F(FilePrefsTest, AMissingFileReadsEmptyAndCreatesTheFolder) {
    EXPECT_EQ(FilePrefs::GetString("a"), "");
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("data/FilePrefs")));
    WriteText(File(), "");
    EXPECT_EQ(FilePrefs::GetString("a"), "");
}

TEST_F(FilePrefsTest, SettingMovesTheKeyToTheEndWithItsLastValue) {
    FilePrefs::SetString("a", "1");
    FilePrefs::SetString("b", "2");
    FilePrefs::SetString("a", "3");
    FilePrefs::SetString("A", "case");
    auto list = nlohmann::json::parse(ReadText(File()));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["key"], "b");
    EXPECT_EQ(list[1]["key"], "a");
    EXPECT_EQ(list[1]["value"], "3");
    EXPECT_EQ(FilePrefs::GetString("a"), "3");
    EXPECT_EQ(FilePrefs::GetString("A"), "case");
}

TEST_F(FilePrefsTest, DuplicatesReadTheFirstAndAreAllReplaced) {
    FilePrefs::GetString("");  // creates the folder
    WriteText(File(), R"([{"key":"k","value":"first"},{"key":"k","value":"second"},{"key":"n","value":null}])");
    EXPECT_EQ(FilePrefs::GetString("k"), "first");
    FilePrefs::SetString("k", "new");
    auto list = nlohmann::json::parse(ReadText(File()));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0]["value"].is_null()) << "a null value stays null";
    EXPECT_EQ(list[1]["value"], "new");
}

TEST_F(FilePrefsTest, AFileThatDoesNotReadIsLeftAlone) {
    FilePrefs::GetString("");
    WriteText(File(), "{not json");
    EXPECT_EQ(FilePrefs::GetString("k"), "");
    FilePrefs::SetString("k", "v");
    EXPECT_EQ(ReadText(File()), "{not json");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not read"));
}

}  // namespace
}  // namespace Demo1::Runtime
