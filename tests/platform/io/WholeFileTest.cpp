/*
 * Checks reading whole files under a size bound that depends on the kind of file. Read returns the
 * exact bytes or raises std::system_error with the path in its message; ReadIfPresent turns the
 * same failures into an empty optional. The parameterised test puts one path through both calls,
 * for each kind of input that must be refused. The bounds are process-wide, so the fixture
 * restores them after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/io/WholeFile.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::FileKind;
namespace WholeFile = engine::WholeFile;

class WholeFileTest : public ::testing::Test {
protected:
    ~WholeFileTest() override { engine::InputLimits::Current() = {}; }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = folder.File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    testing_support::TempFolder folder;
};

TEST_F(WholeFileTest, ReadsARegularFileUpToItsKindsBound) {
    engine::InputLimits::Current().configFileBytes = 4;
    // Four bytes under a bound of four: the limit itself is allowed, and the zero byte does not
    // end the content.
    EXPECT_EQ(WholeFile::Read(Write("four", std::string("a\0cd", 4)), FileKind::Config), std::string("a\0cd", 4));
    EXPECT_EQ(WholeFile::Read(Write("empty", ""), FileKind::Config), "");
    // Each kind has its own bound.
    EXPECT_EQ(WholeFile::Read(Write("five", "abcde"), FileKind::Asset), "abcde");
}

// The parameters are created before any test has its folder, so each holds a function that makes
// the input later, inside the running test's folder. As `make` is a plain function pointer, the
// lambdas given for it cannot capture anything.
struct RefusedFile {
    const char* name;
    std::string (*make)(const testing_support::TempFolder& folder);
    std::errc code;
};

class RefusedFileTest : public WholeFileTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedFileTest, RaisesNamingThePathOrWarnsAsIfMissing) {
    engine::InputLimits::Current().saveFileBytes = 4;
    const std::string path = GetParam().make(folder);
    try {
        WholeFile::Read(path, FileKind::Save);
        // Reached only if Read returned, which means that the input was accepted.
        FAIL() << "read " << path;
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), GetParam().code);
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
    engine::LogCapture log;
    EXPECT_EQ(WholeFile::ReadIfPresent(path, FileKind::Save), std::nullopt);
    // A missing file is an ordinary case and stays silent; any other refusal logs exactly one
    // warning.
    const bool missing = GetParam().code == std::errc::no_such_file_or_directory;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), missing ? 0u : 1u);
}

// The last argument turns each `name` into part of the test's name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    DamagedInputs, RefusedFileTest,
    ::testing::Values(
        RefusedFile{"Missing", [](const testing_support::TempFolder& f) { return f.File("none"); },
                    std::errc::no_such_file_or_directory},
        RefusedFile{"Folder",
                    [](const testing_support::TempFolder& f) {
                        std::filesystem::create_directory(f.File("folder"));
                        return f.File("folder");
                    },
                    std::errc::is_a_directory},
        // Endless: would be read until memory runs out.
        RefusedFile{"Device", [](const testing_support::TempFolder&) { return std::string("/dev/zero"); },
                    std::errc::invalid_argument},
        // No writer: opening would wait for ever.
        RefusedFile{"Pipe",
                    [](const testing_support::TempFolder& f) {
                        ::mkfifo(f.File("pipe").c_str(), 0600);
                        return f.File("pipe");
                    },
                    std::errc::invalid_argument},
        RefusedFile{"TooLarge",
                    [](const testing_support::TempFolder& f) {
                        // Five bytes, one more than the save bound of 4 set in the test.
                        std::ofstream(f.File("large")) << "12345";
                        return f.File("large");
                    },
                    std::errc::file_too_large}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
