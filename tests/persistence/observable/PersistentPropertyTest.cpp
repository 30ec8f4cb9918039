/*
 * Checks properties that keep their value in the preferences under their own name. The stored
 * value is read once, at creation, with the given default used when nothing is stored; each later
 * change is saved first and announced afterwards. Tests look at the saved side through VoPrefs
 * directly, and imitate a new run of the game by closing the settings store and initialising the
 * facade again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/observable/PersistentData.h"
#include "persistence/observable/PersistentProperty.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/SceneObject.h"
#include "tests/persistence/SaveFolderFixture.h"

namespace Ridgefell {
namespace {

using ::testing::ElementsAre;

class PersistentPropertyTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        VoPrefs::Init();
    }
    void TearDown() override {
        // Registered properties and the facade's store are static and would reach the next test,
        // so both are dropped before the base class tears down its part.
        ObservableProperty<int>::UnregisterAll();
        VoPrefs::saveCore.reset();
        SaveFolderTest::TearDown();
    }
    // A new run: the settings store is read back from its file.
    static void Restart() {
        // Closing comes first so that later reads must come from the file. Otherwise values still
        // in memory could hide a failed write.
        engine::SettingsStore::CloseShared();
        VoPrefs::Init();
    }
};

TEST_F(PersistentPropertyTest, StartsFromTheDefaultAndWritesEveryChangeForTheNextProperty) {
    auto coins = IntPersistentProperty::Create("coins", 5);
    EXPECT_EQ(coins->Value(), 5);
    // The fallback -1 differs from the default 5, so getting -1 means that the key is absent.
    EXPECT_EQ(VoPrefs::GetInt("coins", -1), -1) << "creation writes nothing";
    coins->Value(7);
    EXPECT_EQ(VoPrefs::GetInt("coins", -1), 7);
    Restart();
    // The default 5 is passed again and loses to the stored 7.
    EXPECT_EQ(IntPersistentProperty::Create("coins", 5)->Value(), 7);
}

TEST_F(PersistentPropertyTest, ListenersRunAfterTheValueIsSaved) {
    auto coins = IntPersistentProperty::Create("coins");
    std::vector<int> savedWhenHeard;
    // Reads the preference inside the listener: had it run before the save, it would record the
    // fallback -1 and not 3.
    coins->AddObserver([&](int) { savedWhenHeard.push_back(VoPrefs::GetInt("coins", -1)); });
    coins->Value(3);
    EXPECT_THAT(savedWhenHeard, ElementsAre(3));
}

TEST_F(PersistentPropertyTest, AnEqualValueWritesNothing) {
    auto coins = IntPersistentProperty::Create("coins", 4);
    int changes = 0;
    coins->AddObserver([&](int) { ++changes; });
    VoPrefs::SaveInt("coins", 9);  // another writer of the same key
    // The property compares with its own 4, not with the stored 9, so this is no change and the 9
    // survives.
    coins->Value(4);
    EXPECT_EQ(VoPrefs::GetInt("coins"), 9);
    EXPECT_EQ(changes, 0);
}

TEST_F(PersistentPropertyTest, PropertiesOnOneKeyKeepTheirOwnValuesAndTheLastWriterWins) {
    // Both are created before either write, so neither picks up the other's value.
    auto first = IntPersistentProperty::Create("shared");
    auto second = IntPersistentProperty::Create("shared");
    first->Value(1);
    second->Value(2);
    EXPECT_EQ(first->Value(), 1) << "the stored value is read only at creation";
    EXPECT_EQ(VoPrefs::GetInt("shared"), 2);
}

TEST_F(PersistentPropertyTest, AnEmptyNameNeverTouchesThePreferences) {
    // If the empty name were used as a key, the property would start at 99 and the set to 6 would
    // overwrite it.
    VoPrefs::SaveInt("", 99);
    auto unnamed = IntPersistentProperty::Create("", 5);
    EXPECT_EQ(unnamed->Value(), 5);
    int changes = 0;
    unnamed->AddObserver([&](int) { ++changes; });
    unnamed->Value(6);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(VoPrefs::GetInt("", -1), 99);
}

// Saves `changed` through a new property and reads it back through another in the next run.
template <class Property>
void ExpectRoundTrip(const std::string& key, const typename Property::T& changed) {
    SCOPED_TRACE(key);
    auto written = Property::Create(key);
    written->Value(changed);
    engine::SettingsStore::CloseShared();
    VoPrefs::Init();
    auto read = Property::Create(key);
    EXPECT_TRUE(read->Equals(changed));
    // Keeps the check above from passing for the wrong reason: a lost value would read as the
    // default, so `changed` must differ from the default.
    EXPECT_FALSE(read->Equals(Property::DefaultValue()));
}

TEST_F(PersistentPropertyTest, EveryKindSurvivesARestart) {
    ExpectRoundTrip<BoolPersistentProperty>("bool", true);
    ExpectRoundTrip<IntPersistentProperty>("int", -12);
    ExpectRoundTrip<FloatPersistentProperty>("float", 0.1f);
    // This is -(2^53 + 1), which a double cannot hold exactly, so a long that passed through a
    // double would come back altered.
    ExpectRoundTrip<LongPersistentProperty>("long", -9007199254740993LL);
    ExpectRoundTrip<DoublePersistentProperty>("double", 2.5e-300);
    ExpectRoundTrip<StringPersistentProperty>("string", std::string("日本 \"x\""));
    ExpectRoundTrip<TimeSpanPersistentProperty>("span", engine::TimeSpan(-1234567890123LL));

    // The ticks end in 4567, so a saved text coarser than one tick would fail the comparison.
    const engine::DateTime instant(638'000'000'001'234'567LL, engine::DateTimeKind::Utc);
    ExpectRoundTrip<DateTimePersistentProperty>("date", instant);
    // Date equality ignores the kind, so the round trip cannot notice a lost one and it is checked
    // separately.
    EXPECT_EQ(DateTimePersistentProperty::Create("date")->Value().Kind(), engine::DateTimeKind::Utc);
}

TEST_F(PersistentPropertyTest, ABoolReadsAnyStoredIntOtherThanZeroAsTrue) {
    VoPrefs::SaveInt("flag", 2);
    EXPECT_TRUE(BoolPersistentProperty::Create("flag")->Value());
    // A stored 0 counts as a value and wins over the default true.
    VoPrefs::SaveInt("flag", 0);
    EXPECT_FALSE(BoolPersistentProperty::Create("flag", true)->Value());
}

TEST_F(PersistentPropertyTest, TextNoneIsSavedAsEmptyText) {
    auto name = StringPersistentProperty::Create("name", std::string("rider"));
    // The live property keeps none, but its saved form is empty text. The next property therefore
    // starts from empty text: the difference is lost, yet the default "rider" does not return.
    name->Value(std::nullopt);
    EXPECT_EQ(name->Value(), std::nullopt);
    EXPECT_EQ(VoPrefs::GetString("name", "missing"), "");
    EXPECT_EQ(StringPersistentProperty::Create("name", std::string("rider"))->Value(), std::string());
}

TEST_F(PersistentPropertyTest, UnreadableDateAndSpanTextsGiveTheDefaultAndALogEntry) {
    VoPrefs::SaveString("date", "not a date");
    VoPrefs::SaveString("span", "1:2:3:4:5");
    const engine::DateTime fallback(42);
    EXPECT_EQ(DateTimePersistentProperty::Create("date", fallback)->Value().Ticks(), 42);
    EXPECT_EQ(TimeSpanPersistentProperty::Create("span", engine::TimeSpan(7))->Value().Ticks(), 7);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a date"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "1:2:3:4:5"));
}

TEST_F(PersistentPropertyTest, AGlobalNameTakenInTheRegistryStillBindsTheKey) {
    // Takes the name first, so the persistent property below is refused by the registry. Its link
    // to the preference key is separate and still works.
    auto typed = IntObservableProperty::Create(1, "gems", true);
    auto persistent = IntPersistentProperty::Create("gems", 0, true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Duplicated global observable property: gems"));
    EXPECT_EQ(ObservableProperty<int>::GetGlobal("gems"), typed);
    persistent->Value(8);
    EXPECT_EQ(VoPrefs::GetInt("gems"), 8);

    // Frees the name for a third property, which starts from the 8 that the refused one saved.
    ObservableProperty<int>::UnregisterAll();
    auto registered = IntPersistentProperty::Create("gems", 0, true);
    EXPECT_EQ(registered->Value(), 8);
    EXPECT_TRUE(ObservableProperty<int>::SetValue("gems", 11));
    EXPECT_EQ(VoPrefs::GetInt("gems"), 11) << "setting by name writes through the persistent property";
}

TEST(PersistentData, KeepsTheParentStateNameOnItsSceneObject) {
    auto object = engine::SceneObject::Create("holder");
    auto data = object->AddComponent<PersistentData>();
    EXPECT_EQ(data->ParentStateName, "");
    data->ParentStateName = "Riding";
    EXPECT_EQ(object->GetComponent<PersistentData>()->ParentStateName, "Riding");
}

}  // namespace
}  // namespace Ridgefell
