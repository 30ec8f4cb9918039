/*
 * Checks that a file is written whole or not at all, using real files in a temporary folder. Write
 * raises std::system_error on failure, while TryWrite returns false and logs an error naming the
 * path. In both the successful and the blocked case no temporary file may stay behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/io/AtomicFile.h"
#include "platform/engine/Log.h"
#include "tests/support/TempFolder.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(AtomicFileTest, CreatesAndReplacesWithoutLeavingATemporaryFile) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("save.dat");
    engine::AtomicFile::Write(path, "first");
    // The explicit length of 7 keeps the zero byte and what follows it; a plain literal would end
    // at "se".
    engine::AtomicFile::Write(path, std::string("se\0cond", 7));
    EXPECT_EQ(ReadFile(path), std::string("se\0cond", 7));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(AtomicFileTest, FailureLeavesTheTargetAndRaisesOrLogs) {
    testing_support::TempFolder folder;
    // The parent folder is never created, so the write has nowhere to go.
    const std::string path = folder.File("missing/save.dat");
    EXPECT_THROW(engine::AtomicFile::Write(path, "x"), std::system_error);

    // A folder where the file should go cannot be replaced.
    const std::string blocked = folder.File("blocked");
    std::filesystem::create_directory(blocked);
    // The file inside makes the folder non-empty and proves afterwards that its content was left
    // alone.
    std::ofstream(blocked + "/inside") << "kept";
    engine::LogCapture capture;
    EXPECT_FALSE(engine::AtomicFile::TryWrite(blocked, "x"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, blocked));
    EXPECT_EQ(ReadFile(blocked + "/inside"), "kept");
    EXPECT_FALSE(std::filesystem::exists(blocked + ".tmp"));
    EXPECT_TRUE(engine::AtomicFile::TryWrite(folder.File("ok.dat"), "x"));
}
