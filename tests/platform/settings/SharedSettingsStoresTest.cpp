/*
 * Exercises the two process-wide stores, which are opened on first access in the application's
 * persistent data folder and stay open until CloseShared(). Since their paths come from the
 * application info, the fixture points that info at a temporary folder before each test and puts
 * the old info back afterwards. The shared stores are closed before each such switch, because one
 * left open would go on using the previous folder.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/TempFolder.h"

using engine::SettingsStore;

namespace {

class SharedSettingsStoresTest : public ::testing::Test {
protected:
    void SetUp() override { UsePersistentFolder(folder.path().string()); }
    void TearDown() override {
        SettingsStore::CloseShared();
        engine::Application::Configure(previous);
    }

    // Changes just the folder in a copy of the current info, so the other application settings
    // stay as they were.
    static void UsePersistentFolder(const std::string& path) {
        engine::ApplicationInfo info = engine::Application::Info();
        info.persistentDataPath = path;
        SettingsStore::CloseShared();
        engine::Application::Configure(info);
    }

    testing_support::TempFolder folder;
    // Read while the fixture is constructed, which is before SetUp() replaces the info.
    engine::ApplicationInfo previous = engine::Application::Info();
};

TEST_F(SharedSettingsStoresTest, PlayerAndFrameworkAreSeparateFilesInThePersistentFolder) {
    SettingsStore::Player().SetInt("level", 4);
    SettingsStore::Framework().SetInt("level", 9);
    EXPECT_EQ(&SettingsStore::Player(), &SettingsStore::Player());
    EXPECT_EQ(SettingsStore::Player().path(), folder.File("player_settings.db"));
    EXPECT_EQ(SettingsStore::Framework().path(), folder.File("framework_settings.db"));
    EXPECT_EQ(SettingsStore::Player().GetInt("level"), 4);
    EXPECT_EQ(SettingsStore::Framework().GetInt("level"), 9);
}

TEST_F(SharedSettingsStoresTest, CloseSharedSavesAndTheNextAccessReopensFromTheCurrentFolder) {
    SettingsStore::Player().SetString("name", "rider");
    SettingsStore::Framework().SetFloat("volume", 0.75f);
    SettingsStore::CloseShared();
    // The stores were closed, so these calls open new ones and the values must come from the
    // files.
    EXPECT_EQ(SettingsStore::Player().GetString("name"), "rider");
    EXPECT_EQ(SettingsStore::Framework().GetFloat("volume"), 0.75f);

    testing_support::TempFolder other;
    // The test does not create "nested" itself; opening a store there has to work all the same.
    UsePersistentFolder((other.path() / "nested").string());
    EXPECT_EQ(SettingsStore::Player().path(), (other.path() / "nested" / "player_settings.db").string());
    EXPECT_FALSE(SettingsStore::Player().HasKey("name"));
    // `other` is destroyed when the test body ends, before TearDown() runs, so the stores must let
    // go of their files here.
    SettingsStore::CloseShared();
}

}  // namespace
