// The archive sample unpacks the persistent data folder's "base.zip" into "Test" when it starts;
// without the archive it still makes the folder and the unpacking logs its error.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Application.h"
#include "startup/samples/Test.h"
#include "tests/startup/zip/ArchiveFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Points the persistent data path at a temporary folder for each test, so the sample reads and
// writes there, and puts the saved settings back afterwards.
class ArchiveSampleTest : public engine_test::EngineTest {
protected:
    ArchiveSampleTest() {
        engine::ApplicationInfo info = engine::Application::Info();
        info.persistentDataPath = folder.path().string();
        engine::Application::Configure(info);
    }
    ~ArchiveSampleTest() override { engine::Application::Configure(saved); }

    void StartSample() {
        // The leading colons are needed: inside a fixture, plain Test would name the GoogleTest
        // base class.
        engine::SceneObject::Create("Sample")->AddComponent<::Test>();
        driver.Step(0.02f);
    }

    // Initialised before the constructor body changes the settings, so it holds the values the
    // destructor has to restore.
    engine::ApplicationInfo saved = engine::Application::Info();
    testing_support::TempFolder folder;
    engine::LogCapture log;
};

TEST_F(ArchiveSampleTest, UnpacksBaseZipIntoTheTestFolder) {
    // The archive has to be in place before the sample starts, since unpacking happens at the
    // start.
    zip_testing::ArchiveBuilder().Folder("Assets/").File("Assets/config.json", "{}").WriteTo(folder.path() / "base.zip");
    StartSample();
    std::ifstream unpacked(folder.path() / "Test" / "Assets" / "config.json");
    std::stringstream text;
    text << unpacked.rdbuf();
    EXPECT_EQ(text.str(), "{}");
}

TEST_F(ArchiveSampleTest, WithoutAnArchiveMakesTheFolderAndLogsTheUnpackingError) {
    StartSample();
    // The folder exists even though there was nothing to unpack into it.
    EXPECT_TRUE(fs::is_directory(folder.path() / "Test"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ZipUtility.UnzipFile]: "));
}

}  // namespace
