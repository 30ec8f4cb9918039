/*
 * Exercises VoPrefs, a static front that hands typed saves and reads to the store held in
 * VoPrefs::saveCore. The tests cover what Init makes of the version file, how richer types are
 * kept as text, and how blocking behaves when the current store can or cannot close. Closing the
 * shared settings stores and calling Init again stands for a restart. Because saveCore is static,
 * it has to be cleared after each test.
 */
#include <gtest/gtest.h>

#include "persistence/cache/SaveCoreCache.h"
#include "persistence/core/SaveErrors.h"
#include "persistence/prefs/SaveCorePrefs.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Culture.h"
#include "tests/persistence/SaveFolderFixture.h"

namespace Ridgefell {
namespace {

class VoPrefsTest : public SaveFolderTest {
protected:
    void TearDown() override {
        // Releases the store before the base class closes the shared settings stores beneath it.
        VoPrefs::saveCore.reset();
        SaveFolderTest::TearDown();
    }
    std::string Version() { return ReadText(Persistent("savefile_version.txt")); }
};

TEST_F(VoPrefsTest, TypedCallsBeforeInitRaiseADefinedError) {
    // An empty saveCore is the state before Init, and typed calls must then throw instead of
    // following a null pointer.
    VoPrefs::saveCore.reset();
    EXPECT_THROW(VoPrefs::GetInt("a"), SaveStoreNotReadyError);
    EXPECT_THROW(VoPrefs::SaveString("a", "b"), SaveStoreNotReadyError);
}

TEST_F(VoPrefsTest, InitWritesVersionOneAndInstallsTheSettingsStore) {
    VoPrefs::Init();
    EXPECT_EQ(Version(), "1");
    // The cast gives null for any other store type, so this checks which kind Init installed.
    EXPECT_NE(dynamic_cast<SaveCorePrefs*>(VoPrefs::saveCore.get()), nullptr);
    VoPrefs::SaveInt("coins", 12);
    engine::SettingsStore::CloseShared();  // a restart
    VoPrefs::Init();
    EXPECT_EQ(VoPrefs::GetInt("coins"), 12);
}

TEST_F(VoPrefsTest, OtherVersionsAndUnreadableFilesAreLeftAlone) {
    // " 7 " has blanks around the number, while "" and "x" hold none. In each case Init must leave
    // the text exactly as it was and still install a working store.
    for (const std::string text : {"2", "4", "5", " 7 ", "", "x"}) {
        WriteText(Persistent("savefile_version.txt"), text);
        VoPrefs::Init();
        EXPECT_EQ(Version(), text);
        VoPrefs::SaveInt("works", 1);
        EXPECT_EQ(VoPrefs::GetInt("works"), 1) << "saving works with version text '" << text << "'";
    }
}

TEST_F(VoPrefsTest, AByteOrderMarkBeforeTheVersionIsDropped) {
    // The literal is split because a hex escape swallows every hex digit after it, so "\xBF3"
    // would be read as one oversized character.
    WriteText(Persistent("savefile_version.txt"), "\xEF\xBB\xBF" "3");
    VoPrefs::Init();
    // Without dropping the mark, "3" would not be recognised and the file would stay unchanged, as
    // with the unreadable texts in the test above.
    EXPECT_EQ(Version(), "1") << "the version 3 was read and the (empty) legacy save migrated";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "读取int   $0行"));
}

TEST_F(VoPrefsTest, SavefileVersionIsAlwaysSqlite) {
    VoPrefs::Init();
    EXPECT_EQ(VoPrefs::GetSavefileVersion(), VoPrefs::savefileSqlite);
    // Setting 3 passes silently, while 1 below is refused with a logged error and no exception.
    VoPrefs::SetSavefileVersion(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    VoPrefs::SetSavefileVersion(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "现在存档总是 savefileSqlite, 不再允许设置"));
    // Still the text that Init wrote, so neither setter call touches the file.
    EXPECT_EQ(Version(), "1");
}

TEST_F(VoPrefsTest, LongsAndDoublesAreCultureTextInTheSettingsStore) {
    VoPrefs::Init();
    // Only 15 significant digits are kept: 0.123456789012345678... rounds to 0.123456789012346,
    // and that rounded value is what a later read returns.
    VoPrefs::SaveDouble("d", 0.1234567890123456789);
    // This is -(2^53 + 1), which a double cannot hold. Getting it back exactly shows that longs
    // never pass through a double.
    VoPrefs::SaveLong("l", -9007199254740993LL);
    EXPECT_EQ(VoPrefs::GetString("d"), "0.123456789012346");
    EXPECT_EQ(VoPrefs::GetDouble("d"), 0.123456789012346);
    EXPECT_EQ(VoPrefs::GetLong("l"), -9007199254740993LL);
    EXPECT_EQ(VoPrefs::GetString("l"), "-9007199254740993");

    // Blanks around a number are accepted, while a word gives the caller's default.
    VoPrefs::SaveString("whole", " 42 ");
    VoPrefs::SaveString("word", "many");
    EXPECT_EQ(VoPrefs::GetLong("whole", -1), 42);
    EXPECT_EQ(VoPrefs::GetLong("word", -1), -1);

    // German writes a decimal comma, so 1234.5 becomes "1234,5". Reading uses the current culture
    // too, which is why the round trip works while this scope lasts.
    engine::ScopedCulture german(engine::Culture::German());
    VoPrefs::SaveDouble("g", 1234.5);
    EXPECT_EQ(VoPrefs::GetString("g"), "1234,5");
    EXPECT_EQ(VoPrefs::GetDouble("g"), 1234.5);
}

TEST_F(VoPrefsTest, BoolsDatesAndTimeSpans) {
    VoPrefs::Init();
    EXPECT_TRUE(VoPrefs::GetBool("missing", true));
    // Bools share the int storage, and a 2 also counts as true.
    VoPrefs::SaveInt("two", 2);
    EXPECT_TRUE(VoPrefs::GetBool("two"));
    VoPrefs::SaveBool("off", false);
    // The default is the opposite of the stored value, so a lost save would show.
    EXPECT_FALSE(VoPrefs::GetBool("off", true));

    engine::DateTime fallback(2000, 1, 1);
    EXPECT_EQ(VoPrefs::GetDateTime("none", fallback), fallback);
    // The uneven trailing digits would reveal a text form that rounds the ticks, and the Utc kind
    // has to survive as well.
    engine::DateTime utc(638000000001234567LL, engine::DateTimeKind::Utc);
    VoPrefs::SaveDateTime("when", utc);
    engine::DateTime read = VoPrefs::GetDateTime("when");
    EXPECT_EQ(read.Ticks(), utc.Ticks());
    EXPECT_EQ(read.Kind(), engine::DateTimeKind::Utc);

    engine::TimeSpan span = engine::TimeSpan::FromDays(1) + engine::TimeSpan::FromHours(2) + engine::TimeSpan::FromSeconds(3);
    VoPrefs::SaveTimeSpan("span", span);
    // One day, two hours and three seconds: the days stand before the dot, followed by hours,
    // minutes and seconds.
    EXPECT_EQ(VoPrefs::GetString("span"), "1.02:00:03");
    EXPECT_EQ(VoPrefs::GetTimeSpan("span"), span);

    // Text that does not parse gives the caller's fallback and a logged error, not an exception.
    VoPrefs::SaveString("bad", "not a date");
    EXPECT_EQ(VoPrefs::GetDateTime("bad", fallback), fallback);
    EXPECT_EQ(VoPrefs::GetTimeSpan("bad", span), span);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not parse"));
}

TEST_F(VoPrefsTest, BlockingKeepsTheSettingsStoreWhenItCannotClose) {
    VoPrefs::Init();
    VoPrefs::SaveInt("kept", 1);
    bool called = false;
    // The settings store throws on closing. Blocking must then leave saveCore as it was, because a
    // memory cache put in its place would lose later saves at the next start.
    EXPECT_THROW(VoPrefs::BlockSaveAndCloseCurrent([&](const void*, const DisposedEventArgs&) { called = true; }),
                 NotImplementedError);
    EXPECT_FALSE(called);
    EXPECT_NE(dynamic_cast<SaveCorePrefs*>(VoPrefs::saveCore.get()), nullptr) << "saves must not go to memory";
    VoPrefs::SaveInt("kept", 2);
    engine::SettingsStore::CloseShared();
    VoPrefs::Init();
    // Reading 2 after the restart shows that the save made after the failed block still reached
    // the settings store.
    EXPECT_EQ(VoPrefs::GetInt("kept"), 2);
}

TEST_F(VoPrefsTest, BlockingWithNoStoreFailsWithoutCallingBack) {
    bool called = false;
    // No Init has run, so there is nothing to close; the call must throw and must not put a cache
    // in the empty place.
    EXPECT_THROW(VoPrefs::BlockSaveAndCloseCurrent([&](const void*, const DisposedEventArgs&) { called = true; }),
                 SaveStoreNotReadyError);
    EXPECT_FALSE(called);
    EXPECT_EQ(VoPrefs::saveCore, nullptr);
}

TEST_F(VoPrefsTest, BlockingACacheAndUnblockingDropsTheCache) {
    VoPrefs::Init();
    VoPrefs::SaveInt("value", 1);
    auto cache = std::make_shared<SaveCoreCache>();
    cache->Init("", "");
    // Takes the place of the settings store, which keeps its value of 1 untouched while the cache
    // receives the later saves.
    VoPrefs::saveCore = cache;
    VoPrefs::BlockSaveAndCloseCurrent(nullptr);  // a cache closes without failing
    VoPrefs::SaveInt("value", 99);
    EXPECT_EQ(VoPrefs::GetInt("value"), 99);
    VoPrefs().UnblockAndDiscardCache();
    // The 99 lived only in memory and is gone; the 1 comes from the settings store again.
    EXPECT_EQ(VoPrefs::GetInt("value"), 1);
}

TEST_F(VoPrefsTest, TheSettingsStoreOffersNoFileOperations) {
    VoPrefs::Init();
    EXPECT_THROW(VoPrefs::GetSaveFileRawBytes(""), NotImplementedError);
    EXPECT_THROW(VoPrefs::CloseK7AndBlockSave(nullptr), NotImplementedError);
    EXPECT_THROW(VoPrefs::ReOpenK7AndUnblockSave(), NotImplementedError);
    // A second object that is never initialised. The clearing calls below go through it and,
    // unlike the file operations above, log instead of throwing and leave the saved value in
    // place.
    SaveCorePrefs prefs;
    EXPECT_FALSE(prefs.RawSavefileContainsHead());
    VoPrefs::SaveInt("stays", 1);
    prefs.ClearData();
    prefs.ClearDataInEditor();
    prefs.ClearCurrentData();
    EXPECT_EQ(VoPrefs::GetInt("stays"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "清除数据未实现"));
}

}  // namespace
}  // namespace Ridgefell
