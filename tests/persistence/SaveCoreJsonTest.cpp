#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "persistence/core/SaveErrors.h"
#include "persistence/json/SaveCoreJson.h"
#include "tests/persistence/SaveFolderFixture.h"

namespace Ridgefell {
namespace {

class SaveCoreJsonTest : public SaveFolderTest {
protected:
    std::string File() { return Persistent("save.dat"); }
};

TEST_F(SaveCoreJsonTest, ANewFileIsHeadPlusWholeBlocksAndReadsBackEveryKind) {
    SaveCoreJson first;
    first.Init("save.dat", "secret");
    EXPECT_EQ(first.GetInt("i", 3), 3);
    EXPECT_FALSE(std::filesystem::exists(File()));
    first.SaveInt("i", -7);
    std::string bytes = ReadText(File());
    EXPECT_EQ(bytes.substr(0, 16), "K7Save.V004DATA:");
    EXPECT_GE(bytes.size(), 32u);
    EXPECT_EQ((bytes.size() - 16) % 16, 0u);

    first.SaveFloat("k", 1.1f);
    first.SaveDouble("k", 0.1);
    first.SaveLong("k", 1LL << 60);
    first.SaveString("k", "täxt \"quoted\"");
    first.SaveInt("k", 5);
    SaveCoreJson second;
    second.Init("save.dat", "secret");
    EXPECT_EQ(second.GetInt("i", 0), -7);
    EXPECT_EQ(second.GetInt("k", 0), 5);
    EXPECT_EQ(second.GetFloat("k", 0), 1.1f);
    EXPECT_EQ(second.GetDouble("k", 0), 0.1);
    EXPECT_EQ(second.GetLong("k", 0), 1LL << 60);
    EXPECT_EQ(second.GetString("k", ""), "täxt \"quoted\"");
}

TEST_F(SaveCoreJsonTest, BlankPasswordsMeanTheDefaultPassword) {
    SaveCoreJson blank, spaces, named;
    blank.Init("a.dat", "");
    spaces.Init("b.dat", "  \t");
    named.Init("c.dat", SaveCoreJsonSettings().defaultPassword);
    EXPECT_EQ(blank.aesKey, spaces.aesKey);
    EXPECT_EQ(blank.aesKey, named.aesKey);
    EXPECT_EQ(blank.aesKey.size(), 32u);
    SaveCoreJson otherSalt(SaveCoreJsonSettings{"vellum.kortax.nibs_fold", "another salt"});
    otherSalt.Init("d.dat", "");
    EXPECT_NE(otherSalt.aesKey, blank.aesKey);
}

TEST_F(SaveCoreJsonTest, AFileThatDoesNotLoadIsMovedAsideBeforeAnySave) {
    SaveCoreJson writer;
    writer.Init("save.dat", "right");
    writer.SaveInt("coins", 100);
    const std::string original = ReadText(File());

    SaveCoreJson wrongKey;
    wrongKey.Init("save.dat", "wrong");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not load"));
    EXPECT_EQ(wrongKey.GetInt("coins", -1), -1);
    EXPECT_EQ(ReadText(File() + ".damaged"), original);
    wrongKey.SaveInt("other", 1);
    EXPECT_EQ(ReadText(File() + ".damaged"), original) << "the damaged copy survives the next save";

    for (const std::string& damaged : {std::string("short"), std::string("K7Save.V004DATA:") + std::string(16, 'z')}) {
        WriteText(File(), damaged);
        SaveCoreJson reader;
        reader.Init("save.dat", "right");
        EXPECT_EQ(ReadText(File() + ".damaged"), damaged);
        EXPECT_FALSE(std::filesystem::exists(File()));
    }
}

TEST_F(SaveCoreJsonTest, AnyHeadIsAcceptedAndSwitchToKeepsTheValues) {
    SaveCoreJson writer;
    writer.Init("save.dat", "");
    writer.SaveString("s", "v");
    std::string bytes = ReadText(File());
    WriteText(File(), "SOMETHING-ELSE!!" + bytes.substr(16));
    SaveCoreJson reader;
    reader.Init("save.dat", "");
    EXPECT_EQ(reader.GetString("s", ""), "v");

    reader.SwitchTo("moved.dat", "new");
    reader.CacheInt("cached", 1);
    EXPECT_FALSE(std::filesystem::exists(Persistent("moved.dat")));
    reader.Save();
    SaveCoreJson moved;
    moved.Init("moved.dat", "new");
    EXPECT_EQ(moved.GetString("s", ""), "v");
    EXPECT_EQ(moved.GetInt("cached", 0), 1);
}

TEST_F(SaveCoreJsonTest, NonFiniteNumbersAreRefused) {
    SaveCoreJson store;
    store.Init("save.dat", "");
    store.SaveDouble("d", 1.0);
    store.SaveDouble("d", std::nan(""));
    store.SaveFloat("f", INFINITY);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "non-finite"));
    SaveCoreJson reader;
    reader.Init("save.dat", "");
    EXPECT_EQ(reader.GetDouble("d", 0), 1.0);
    EXPECT_EQ(reader.GetFloat("f", -1), -1);
    EXPECT_FALSE(std::filesystem::exists(File() + ".damaged"));
}

TEST_F(SaveCoreJsonTest, ContractOperations) {
    SaveCoreJson store;
    EXPECT_THROW(store.GetInt("a", 0), SaveStoreNotReadyError);
    store.Init("save.dat", "");
    int calls = 0;
    store.CloseAndDispose([&](const void*, const DisposedEventArgs&) { ++calls; });
    store.CloseAndDispose(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(store.ConvertToCacheFormat(), NotImplementedError);
    auto head = store.GetMagicHead();
    EXPECT_EQ(std::string(head.begin(), head.end()), "K7Save.V004DATA:");
    store.SaveInt("a", 1);
    store.ClearCurrentData();
    EXPECT_EQ(store.GetInt("a", 0), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "清除数据未实现"));
}

}  // namespace
}  // namespace Ridgefell
