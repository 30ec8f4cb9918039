/*
 * Checks that a settings store gives back what was put into it, both from memory and after the
 * file is closed and opened again. The persistence tests share one shape: a store in an inner
 * scope makes changes and is destroyed, then a second store on the same path reads them. Without
 * that scope the reads would not prove that the values reached the file. Each test gets its own
 * temporary folder from the fixture, so it starts without a settings file.
 */
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/TempFolder.h"

using engine::SettingsStore;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    std::string File() const { return folder.File("settings.db"); }

    testing_support::TempFolder folder;
};

// Compares representations, because == would call 0.0f and -0.0f equal and a NaN unequal to
// itself.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(SettingsStoreTest, ValuesOfEveryKindReadBackExactlyAfterReopen) {
    const int ints[] = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // Edge cases of the format: both zeros, values too small for a normal float, the largest
    // value, both infinities, a NaN with a payload, and 0.1f, which has no exact binary form.
    const float floats[] = {0.0f, -0.0f, 1.5f, -3.25e-38f, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), std::nanf("0x1234"), 0.1f};
    // The explicit length 10 keeps the nul and the six characters after it; from the bare literal
    // the string would end at "nul". The other texts cover the empty string, a line break,
    // multi-byte characters and a long value.
    const std::string texts[] = {"", "plain", "line\nbreak", std::string("nul\0inside", 10),
                                 "山地车公园 🚵", std::string(100000, 'x')};
    {
        SettingsStore store(File());
        for (std::size_t i = 0; i < std::size(ints); ++i) store.SetInt("int" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < std::size(floats); ++i)
            store.SetFloat("float" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(texts); ++i)
            store.SetString("text" + std::to_string(i), texts[i]);
        store.Save();
    }
    SettingsStore store(File());
    // The defaults 7, 7.0f and "?" occur in none of the tables, so a key lost on the way to the
    // file cannot pass as a correct value.
    for (std::size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(store.GetInt("int" + std::to_string(i), 7), ints[i]) << i;
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_TRUE(SameBits(store.GetFloat("float" + std::to_string(i), 7.0f), floats[i])) << i;
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(store.GetString("text" + std::to_string(i), "?"), texts[i]) << i;
}

TEST_F(SettingsStoreTest, MissingKeysAnswerTheDefault) {
    SettingsStore store(File());
    EXPECT_EQ(store.GetInt("none", 42), 42);
    EXPECT_EQ(store.GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("none", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("none"), 0);
    EXPECT_EQ(store.GetString("none"), "");
    EXPECT_FALSE(store.HasKey("none"));
}

// A key holds one value of one kind. Reading it as another kind does not convert: it answers the
// default, as if the key were missing, while HasKey() stays true.
TEST_F(SettingsStoreTest, SettingAnotherKindReplacesTheKeyAndOtherKindsAnswerTheDefault) {
    {
        SettingsStore store(File());
        store.SetInt("key", 5);
        store.SetString("key", "now text");
        EXPECT_EQ(store.GetInt("key", -1), -1);
        EXPECT_EQ(store.GetFloat("key", -1.0f), -1.0f);
        EXPECT_EQ(store.GetString("key"), "now text");
        store.Save();
        // The first save stored the key as text, so this one has to change the kind of an entry
        // already in the file, not just add one.
        store.SetFloat("key", 0.5f);
        store.Save();
    }
    SettingsStore store(File());
    EXPECT_EQ(store.GetFloat("key"), 0.5f);
    EXPECT_EQ(store.GetInt("key", -1), -1);
    EXPECT_EQ(store.GetString("key", "default"), "default");
    EXPECT_TRUE(store.HasKey("key"));
}

TEST_F(SettingsStoreTest, DeletesArePersistedAtSave) {
    {
        SettingsStore store(File());
        store.SetInt("kept", 1);
        store.SetInt("deleted", 2);
        // Set and deleted between two saves, so the file must never get this key, though a change
        // was pending for it.
        store.SetString("deleted before save", "never stored");
        store.DeleteKey("deleted before save");
        store.Save();
        store.DeleteKey("deleted");
        // Deleting a key that does not exist is allowed and must not disturb the real deletion
        // saved with it.
        store.DeleteKey("never there");
        EXPECT_FALSE(store.HasKey("deleted"));
        store.Save();
    }
    SettingsStore store(File());
    EXPECT_TRUE(store.HasKey("kept"));
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_FALSE(store.HasKey("deleted before save"));
}

// The order of calls counts: DeleteAll() clears what came before it and leaves later sets alone,
// in memory and in the file.
TEST_F(SettingsStoreTest, DeleteAllThenSetKeepsOnlyTheLaterValues) {
    {
        SettingsStore store(File());
        for (int i = 0; i < 50; ++i) store.SetInt("old" + std::to_string(i), i);
        store.Save();
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("old1"));
        store.SetInt("new", 9);
        // "old3" is both cleared and set again before one save. If the clearing were written after
        // the new values, this key would be lost; if it were skipped, "old1" and "old49" would
        // survive.
        store.SetInt("old3", 33);
        store.Save();
    }
    SettingsStore store(File());
    EXPECT_EQ(store.GetInt("new"), 9);
    EXPECT_EQ(store.GetInt("old3"), 33);
    EXPECT_FALSE(store.HasKey("old1"));
    EXPECT_FALSE(store.HasKey("old49"));
}

TEST_F(SettingsStoreTest, DestructorSavesPendingChanges) {
    {
        SettingsStore store(File());
        store.SetInt("pending", 3);
        store.SetInt("gone", 3);
        store.Save();
        // The Save() above has already stored both keys, so this deletion is the change left for
        // the destructor to write.
        store.DeleteKey("gone");
    }
    SettingsStore store(File());
    EXPECT_EQ(store.GetInt("pending"), 3);
    EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(SettingsStoreTest, PathIsTheOneGiven) {
    SettingsStore store(File());
    EXPECT_EQ(store.path(), File());
}

}  // namespace
