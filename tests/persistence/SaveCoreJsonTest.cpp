/*
 * Checks the encrypted JSON store through its file, which is a 16-byte head followed by ciphertext
 * under a key that depends on password and salt. A store answers reads from memory, so the tests
 * save through one store and read with another to see what reached the disk. Init must load before
 * anything can be saved: after a failed one the store refuses writes until a later Init succeeds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "foundations/crypto/CipherTransform.h"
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
    // Neither Init nor a read that falls back to its default creates the file; the first save
    // does.
    EXPECT_FALSE(std::filesystem::exists(File()));
    first.SaveInt("i", -7);
    std::string bytes = ReadText(File());
    EXPECT_EQ(bytes.substr(0, 16), "K7Save.V004DATA:");
    // The head takes 16 bytes and the padding adds at least one byte even to a full block, so at
    // least one 16-byte block follows: 16 + 16 = 32.
    EXPECT_GE(bytes.size(), 32u);
    EXPECT_EQ((bytes.size() - 16) % 16, 0u);

    // All five kinds are saved under the one key k, so a kind that overwrote another would show.
    // 1.1f and 0.1 have no exact binary form, so the equality checks also need the file to hold
    // enough digits to restore the same bits.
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
    SaveCoreJson named;
    named.Init("named.dat", SaveCoreJsonSettings().defaultPassword);
    EXPECT_EQ(named.aesKey.size(), 32u);
    // Blank covers Unicode white space as well as ASCII: the no-break space, the ideographic space
    // and the line separator. Nothing is saved in this loop, so no file exists and each Init only
    // has to settle the key.
    for (const std::string blank : {"", "  \t", "\u00A0", "\u3000 \u2028"}) {
        SaveCoreJson store;
        store.Init("blank.dat", blank);
        EXPECT_EQ(store.aesKey, named.aesKey) << "password '" << blank << "'";
    }
    // One visible character is enough for the password to count as given, even behind a leading
    // blank.
    SaveCoreJson visible;
    visible.Init("visible.dat", "\u3000x");
    EXPECT_NE(visible.aesKey, named.aesKey);
    SaveCoreJson otherSalt(SaveCoreJsonSettings{"vellum.kortax.nibs_fold", "another salt"});
    otherSalt.Init("d.dat", "");
    EXPECT_NE(otherSalt.aesKey, named.aesKey);
}

// A wrong password and a damaged file look alike: either way the file is the player's only
// copy, so it stays in place and nothing may be written over it.
TEST_F(SaveCoreJsonTest, AFileThatDoesNotLoadStaysAndIsNeverOverwritten) {
    SaveCoreJson writer;
    writer.Init("save.dat", "right");
    writer.SaveInt("coins", 100);
    const std::string original = ReadText(File());

    // The intact file is opened with the wrong password and the other three with the right one: an
    // empty file, one shorter than the head, and a whole head followed by one block that was not
    // encrypted with the key.
    for (const std::string& damaged :
         {original, std::string(), std::string("short"), std::string("K7Save.V004DATA:") + std::string(16, 'z')}) {
        WriteText(File(), damaged);
        SaveCoreJson reader;
        EXPECT_THROW(reader.Init("save.dat", damaged == original ? "wrong" : "right"), SaveFileNotLoadedError);
        // After the failed Init the store can still be read but holds nothing, so reads give their
        // defaults while saves throw.
        EXPECT_EQ(reader.GetInt("coins", -1), -1);
        EXPECT_THROW(reader.SaveInt("other", 1), SaveStoreNotReadyError);
        EXPECT_THROW(reader.Save(), SaveStoreNotReadyError);
        // SwitchTo changes the path and password without loading anything. If it lifted the
        // refusal, the next Save would put an empty store over the player's file.
        reader.SwitchTo("save.dat", "right");
        EXPECT_THROW(reader.Save(), SaveStoreNotReadyError) << "only an Init that loads lifts the refusal";
        EXPECT_EQ(ReadText(File()), damaged);
        EXPECT_FALSE(std::filesystem::exists(File() + ".damaged"));
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not load"));

    WriteText(File(), original);
    SaveCoreJson retried;
    // The same object can recover: once an Init with the right password loads, the refusal ends
    // and the save of 101 reaches the file.
    EXPECT_THROW(retried.Init("save.dat", "wrong"), SaveFileNotLoadedError);
    retried.Init("save.dat", "right");
    EXPECT_EQ(retried.GetInt("coins", -1), 100);
    retried.SaveInt("coins", 101);
    SaveCoreJson reader;
    reader.Init("save.dat", "right");
    EXPECT_EQ(reader.GetInt("coins", -1), 101);
}

TEST_F(SaveCoreJsonTest, TheLoaderReadsEveryJsonFormOfAWholeNumber) {
    SaveCoreJson store;
    store.Init("save.dat", "");
    // Encrypts a body with the key of a store opened with the blank password, so that the loader
    // can be given exact JSON text. The readers below must use the blank password too.
    auto writeBody = [&](const std::string& body) {
        Vostra::CipherTransform cipher(Vostra::CipherDirection::Encrypt, Vostra::CipherMode::ECB,
                                       Vostra::CipherPadding::PKCS7, store.aesKey);
        SaveBytes encrypted = cipher.Transform(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
        WriteText(File(), "K7Save.V004DATA:" + std::string(encrypted.begin(), encrypted.end()));
    };
    auto body = [](const std::string& intValue, const std::string& longValue) {
        return R"({"savesOfInt":[{"name":"i","value":)" + intValue +
               R"(}],"savesOfFloat":[],"savesOfDouble":[],"savesOfLong":[{"name":"l","value":)" + longValue +
               R"(}],"savesOfString":[]})";
    };
    struct Case {
        std::string intValue, longValue;
        bool loads;
        int expectedInt;
        std::int64_t expectedLong;
    };
    // -2147483648.0 is the lowest int. 9.2233720368547748e18 is the largest double below 2^63,
    // where doubles lie 1024 apart: 9223372036854775808 - 1024 = 9223372036854774784. The refused
    // values are 5.5, which is not whole, 2147483648.0, one above the highest int, and 9.3e18,
    // beyond the 64-bit range of about 9.22e18.
    for (const Case& c : std::vector<Case>{{"5", "5", true, 5, 5},
                                           {"5.0", "5e0", true, 5, 5},
                                           {"-2147483648.0", "9.2233720368547748e18", true, INT32_MIN,
                                            9223372036854774784LL},
                                           {"5.5", "1", false, 0, 0},
                                           {"2147483648.0", "1", false, 0, 0},
                                           {"1", "9.3e18", false, 0, 0}}) {
        SCOPED_TRACE(c.intValue + " / " + c.longValue);
        writeBody(body(c.intValue, c.longValue));
        SaveCoreJson reader;
        if (!c.loads) {
            // One number that does not fit makes the whole file count as not loaded; its entry is
            // not just skipped or rounded.
            EXPECT_THROW(reader.Init("save.dat", ""), SaveFileNotLoadedError);
            continue;
        }
        reader.Init("save.dat", "");
        EXPECT_EQ(reader.GetInt("i", 0), c.expectedInt);
        EXPECT_EQ(reader.GetLong("l", 0), c.expectedLong);
    }
}

// Invalid bytes must not make the JSON writer refuse every later save of any key.
TEST_F(SaveCoreJsonTest, TextsThatAreNotValidUtf8AreStoredWithReplacementCharacters) {
    SaveCoreJson store;
    store.Init("save.dat", "");
    // The byte FF never occurs in UTF-8, and C3 opens a two-byte sequence that the end of the key
    // cuts off; each becomes one U+FFFD. The literal is split before b because b is a hex digit
    // and would otherwise be read as part of the escape.
    store.SaveString("bad", "a\xFF" "b");
    store.SaveInt("key\xC3", 1);
    store.SaveInt("later", 2);
    // The store that took the text already answers with the replaced form, so memory and file
    // agree.
    EXPECT_EQ(store.GetString("bad", ""), "a\uFFFDb");
    SaveCoreJson reader;
    reader.Init("save.dat", "");
    EXPECT_EQ(reader.GetString("bad", ""), "a\uFFFDb");
    EXPECT_EQ(reader.GetInt("key\uFFFD", 0), 1);
    EXPECT_EQ(reader.GetInt("later", 0), 2);
}

TEST_F(SaveCoreJsonTest, AFailedWriteReachesTheCallerWithTheValueInMemory) {
    SaveCoreJson store;
    // A missing file counts as a new store, so Init passes even though the folder is missing as
    // well. The folder is not created, and the failure comes with the first write.
    store.Init("missing-folder/save.dat", "");
    EXPECT_THROW(store.SaveInt("coins", 3), std::system_error);
    EXPECT_EQ(store.GetInt("coins", 0), 3);
    EXPECT_THROW(store.Save(), std::system_error);
}

TEST_F(SaveCoreJsonTest, AnyHeadIsAcceptedAndSwitchToKeepsTheValues) {
    SaveCoreJson writer;
    writer.Init("save.dat", "");
    writer.SaveString("s", "v");
    std::string bytes = ReadText(File());
    // The replacement is exactly 16 characters long, like the real head, so the ciphertext keeps
    // its offset. The loader skips the head without comparing it.
    WriteText(File(), "SOMETHING-ELSE!!" + bytes.substr(16));
    SaveCoreJson reader;
    reader.Init("save.dat", "");
    EXPECT_EQ(reader.GetString("s", ""), "v");

    // SwitchTo and CacheInt change only what is in memory. The Save that follows creates
    // moved.dat, with both the value loaded from the old file and the cached one.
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
    // JSON has no form for NaN or infinity. The refused save leaves the earlier 1.0 in place, and
    // f, which never had a finite value, still reads as its default.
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
    // A second close with no callback is accepted and does not call the first callback again, so
    // the count stays at 1.
    store.CloseAndDispose(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(store.ConvertToCacheFormat(), NotImplementedError);
    auto head = store.GetMagicHead();
    EXPECT_EQ(std::string(head.begin(), head.end()), "K7Save.V004DATA:");
    // The store still takes saves after it has been closed.
    store.SaveInt("a", 1);
    store.ClearCurrentData();
    // Clearing is not supported by this store: the call logs an error and the saved value stays,
    // whereas the cache store does empty itself.
    EXPECT_EQ(store.GetInt("a", 0), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "清除数据未实现"));
}

}  // namespace
}  // namespace Ridgefell
