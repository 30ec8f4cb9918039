/*
 * Runs two developer test components in a fresh engine, frame by frame, and checks what they leave
 * in the preferences and in the error log. Both reach storage through the static VoPrefs facade,
 * so a test can put a recording store into VoPrefs::saveCore and see the saves in call order. That
 * swap comes after a first frame, once the facade has a store of its own to replace.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "persistence/cache/SaveCoreCache.h"
#include "persistence/dev/SaveTimeTest.h"
#include "persistence/dev/TestDataSave.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Input.h"
#include "platform/engine/NumberText.h"
#include "tests/persistence/dev/DevSceneFixture.h"

namespace {

using Ridgefell::VoPrefs;

// An in-memory store that notes the kind and key of every save.
class RecordingStore : public Ridgefell::SaveCoreCache {
public:
    std::vector<std::string> saves;

    // Like the overrides below, this notes the call before handing it to the base class, so
    // `saves` follows call order and the value can still be read back.
    void SaveInt(const std::string& key, int value) override {
        Note("int", key);
        SaveCoreCache::SaveInt(key, value);
    }
    void SaveFloat(const std::string& key, float value) override {
        Note("float", key);
        SaveCoreCache::SaveFloat(key, value);
    }
    void SaveDouble(const std::string& key, double value) override {
        Note("double", key);
        SaveCoreCache::SaveDouble(key, value);
    }
    void SaveLong(const std::string& key, std::int64_t value) override {
        Note("long", key);
        SaveCoreCache::SaveLong(key, value);
    }
    void SaveString(const std::string& key, const std::string& value) override {
        Note("string", key);
        SaveCoreCache::SaveString(key, value);
    }

private:
    void Note(const char* kind, const std::string& key) { saves.push_back(std::string(kind) + ":" + key); }
};

using PrefsTestComponentsTest = DevSceneTest;

TEST_F(PrefsTestComponentsTest, TestDataSaveSavesThroughTheFacadeAndLogsTheSecondInt) {
    AddComponent<TestDataSave>("data save");
    Frame();

    EXPECT_EQ(Errors(), std::vector<std::string>{"234"});
    EXPECT_EQ(VoPrefs::GetInt("test_int"), 123);
    EXPECT_EQ(VoPrefs::GetFloat("test_float"), 1.23f);
    EXPECT_EQ(ReadText(VoPrefs::savefileVersionPath()), "1");
}

TEST_F(PrefsTestComponentsTest, SaveTimeTestTimesEachKindOncePerSpacePress) {
    auto component = AddComponent<SaveTimeTest>("save time");
    component->INTKEY = "timed";
    component->SaveFreq = 3;
    Frame();
    ASSERT_TRUE(VoPrefs::saveCore);
    auto store = std::make_shared<RecordingStore>();
    store->Init("", "");
    // From here on the component's saves land in the recording store, because the facade looks up
    // `saveCore` at each call.
    VoPrefs::saveCore = store;
    // Drops what start-up logged, so that the five lines counted below come from the key press
    // alone.
    log.Clear();

    Frame();
    EXPECT_TRUE(store->saves.empty());

    engine::Input::PressKey(engine::KeyCode::Space);
    Frame();
    std::vector<std::string> expected;
    // With SaveFreq 3 this gives 5 kinds x 3 = 15 entries grouped by kind, from three "int:timed"
    // to three "long:timed".
    for (const char* kind : {"int", "float", "double", "string", "long"}) expected.insert(expected.end(), 3, std::string(kind) + ":timed");
    EXPECT_EQ(store->saves, expected);

    auto lines = Errors();
    ASSERT_EQ(lines.size(), 5u);
    const char* prefixes[] = {"Int 保存时间 ", "Float 保存时间 ", "Double 保存时间 ", "String 保存时间 ", "Long 保存时间 "};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_TRUE(lines[i].starts_with(prefixes[i])) << lines[i];
        double seconds = -1;
        EXPECT_TRUE(engine::NumberText::TryParseDouble(lines[i].substr(std::string(prefixes[i]).size()), seconds));
        // Only the sign is checked, since the measured time depends on the machine.
        EXPECT_GE(seconds, 0.0) << lines[i];
    }

    // No key is pressed for this frame, so a count still at 15 shows one run per press and not one
    // per frame.
    Frame();
    EXPECT_EQ(store->saves.size(), expected.size());
}

TEST_F(PrefsTestComponentsTest, SaveTimeTestLeavesTheLongTextUnderItsKey) {
    auto component = AddComponent<SaveTimeTest>("save time");
    component->SaveFreq = 2;
    Frame();
    engine::Input::PressKey(engine::KeyCode::Space);
    Frame();
    // INTKEY is left unset, so the component's default key applies. All five kinds share it and
    // long is saved last, so that one value answers both reads.
    EXPECT_EQ(VoPrefs::GetString("INTKEY"), "1");
    EXPECT_EQ(VoPrefs::GetLong("INTKEY"), 1);
}

}  // namespace
