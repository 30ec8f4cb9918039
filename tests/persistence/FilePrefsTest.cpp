/*
 * Exercises FilePrefs against its JSON file in the test's save folder, a list of objects that each
 * hold a "key" and a "value". The tests either go through SetString and GetString or plant the
 * file's text with WriteText, then check what the calls return and what is left on disk. Planting
 * a file needs its folder to exist, which a first GetString sees to.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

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
    // Four saves of three distinct keys leave three entries. Saving a again moves it behind b, and
    // A is appended as a key of its own, so the order is b, a, A.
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
    // Both k entries are dropped and one is appended, so three entries become two: n moves up to
    // index 0 and k ends at index 1.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0]["value"].is_null()) << "a null value stays null";
    EXPECT_EQ(list[1]["value"], "new");
}

// A damaged file must not read as an empty one, nor be replaced by one holding only the new key.
TEST_F(FilePrefsTest, AFileThatIsNotAListOfEntriesFailsBothOperationsAndStays) {
    FilePrefs::GetString("");
    // Each text breaks the expected form at another depth: not JSON at all, an object in place of
    // the list, entries that are not objects, and a key that is not a string.
    for (const std::string text : {"{not json", R"({"key":"k","value":"v"})", "[1, 2]", R"([{"key":5,"value":"v"}])"}) {
        SCOPED_TRACE(text);
        WriteText(File(), text);
        EXPECT_THROW(FilePrefs::GetString("k"), nlohmann::json::exception);
        EXPECT_THROW(FilePrefs::SetString("k", "v"), nlohmann::json::exception);
        EXPECT_EQ(ReadText(File()), text);
    }
    WriteText(File(), "null");
    EXPECT_EQ(FilePrefs::GetString("k"), "") << "a JSON null holds no entries";
}

TEST_F(FilePrefsTest, FileSystemErrorsReachTheCaller) {
    std::filesystem::create_directories(folder.File("data/game"));
    // A regular file at the folder's path keeps the folder from being created, so both calls fail
    // in the file system before any JSON is parsed.
    WriteText(folder.File("data/FilePrefs"), "a file where the folder belongs");
    EXPECT_THROW(FilePrefs::GetString("k"), std::system_error);
    EXPECT_THROW(FilePrefs::SetString("k", "v"), std::system_error);
}

}  // namespace
}  // namespace Demo1::Runtime
