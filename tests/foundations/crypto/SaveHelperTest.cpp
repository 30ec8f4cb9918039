// The encrypted data file against a fixture made with "openssl enc -aes-256-ecb -base64 -A"
// under the default data-file key, and the file helpers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundations/crypto/Base64.h"
#include "foundations/crypto/CryptoErrors.h"
#include "foundations/crypto/SaveHelper.h"
#include "tests/support/TempFolder.h"

using Ridgefell::SaveHelper;

namespace {

// name is declared before level, so the declared order and the sorted order give different JSON
// texts. That is what lets the two fixtures below tell one member order from the other.
struct ParkRecord {
    std::string name;
    int level = 0;
    std::vector<std::string> tags;
    // The comparisons of loaded records with kRecord rest on this operator, which takes in all
    // three members, so a lost tag fails a test just as a wrong name does.
    bool operator==(const ParkRecord&) const = default;
};
RIDGEFELL_DATA_RECORD(ParkRecord, name, level, tags)

// {"name":"Ridge","level":3,"tags":["a","b"]}: the members in declared order.
const std::string kFixture = "NMZti05C1HczRdKk9S5T3BuatwWrr1Oj3elD48ArnM7WzTKicBZCb+N4bQjT0hAY";
// {"level":3,"name":"Ridge","tags":["a","b"]}: the same record with its members sorted.
const std::string kSortedFixture = "G/HXm17XzBSCm/geFpSABjLWFyhTcXR2/N+0j9PAJJTWzTKicBZCb+N4bQjT0hAY";
const ParkRecord kRecord{"Ridge", 3, {"a", "b"}};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string rather than raising, so a missing file shows up as a mismatch in the caller's comparison.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// kFixture and kSortedFixture decrypt only under this key. Tests that need them to decrypt skip
// under another key instead of failing; tests that encrypt and decrypt with whatever M_KEY holds
// need no such guard.
bool DefaultKey() { return SaveHelper::M_KEY == "pilor.vantugemakpilor.vantugemak"; }

}  // namespace

TEST(SaveHelperTest, WritesTheFixtureFormat) {
    if (!DefaultKey()) GTEST_SKIP() << "the fixture is made with the default key";
    testing_support::TempFolder folder;
    const std::string path = folder.File("record.dat");
    SaveHelper::SaveData(path, kRecord);
    // The 43 characters of JSON are padded to 48 bytes, three cipher blocks, which Base64 writes
    // as 64 characters. The comparison covers the whole file, so even a trailing line end would
    // fail here.
    EXPECT_EQ(ReadFile(path), kFixture);
    // The second argument says what the first one is: false for the cipher text itself, true for
    // the path of a file that holds it.
    EXPECT_EQ(SaveHelper::LoadData<ParkRecord>(kFixture, false), kRecord);
    EXPECT_EQ(SaveHelper::LoadData<ParkRecord>(kSortedFixture, false), kRecord) << "reading is order-free";
}

TEST(SaveHelperTest, RoundTripsThroughFileAndText) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("record.dat");
    // The unnamed stream is destroyed at the end of this statement, so the file is closed before
    // SaveData opens the same path. If the new text were appended, the spaces in this one would
    // fail the alphabet check below.
    std::ofstream(path) << "old contents that are replaced";
    SaveHelper::SaveData(path, kRecord);
    EXPECT_EQ(SaveHelper::LoadData<ParkRecord>(path, true), kRecord);
    EXPECT_EQ(SaveHelper::LoadData<ParkRecord>(ReadFile(path), false), kRecord);
    // npos means that no character lies outside the Base64 alphabet, which also rules out line
    // breaks in the file.
    EXPECT_EQ(ReadFile(path).find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // A finished save must leave no file with this suffix beside the target.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // Without a record type the result is a JSON value. nlohmann::json keeps object keys sorted,
    // so level comes before name here although the file holds them in declared order.
    EXPECT_EQ(SaveHelper::LoadData(path, true)->dump(), R"({"level":3,"name":"Ridge","tags":["a","b"]})");
}

TEST(SaveHelperTest, LoadHonoursAByteOrderMark) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("bom.dat");
    // The three mark bytes are not Base64 characters, so loading has to drop them before it
    // decodes the rest.
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF" << kFixture;
    if (!DefaultKey()) GTEST_SKIP() << "the fixture is made with the default key";
    EXPECT_EQ(SaveHelper::LoadData<ParkRecord>(path, true), kRecord);
}

// A missing file is an ordinary outcome: both forms of LoadData return an empty optional. Data
// that is present but unreadable raises instead, as the next test shows.
TEST(SaveHelperTest, MissingFileGivesNone) {
    testing_support::TempFolder folder;
    EXPECT_FALSE(SaveHelper::LoadData<ParkRecord>(folder.File("missing.dat"), true).has_value());
    EXPECT_FALSE(SaveHelper::LoadData(folder.File("missing.dat"), true).has_value());
}

// The inputs fail at successive stages: Base64 decoding, whole blocks, padding, JSON parsing and
// finally the fit to the record type. The exception type tells a caller which kind of stage was
// reached.
TEST(SaveHelperTest, DamagedDataRaises) {
    const std::string truncated = kFixture.substr(0, 40);   // 30 bytes: not whole blocks
    // The other key also has 32 bytes, so decryption runs and only the padding gives the mismatch
    // away. ECB has no random part, so with M_KEY unchanged the outcome is the same on every run.
    const std::string otherKey = SaveHelper::RijndaelEncrypt(R"({"name":"x"})", std::string(32, 'k'));
    EXPECT_THROW(SaveHelper::LoadData("not base64", false), Vostra::FormatError);
    EXPECT_THROW(SaveHelper::LoadData(truncated, false), Vostra::CryptographicError);
    EXPECT_THROW(SaveHelper::LoadData(otherKey, false), Vostra::CryptographicError);
    // Empty text is valid Base64 for zero bytes, but there is no block to take padding from. It
    // therefore raises, unlike a missing file.
    EXPECT_THROW(SaveHelper::LoadData("", false), Vostra::CryptographicError);
    // Valid cipher text of something that is not JSON of the type.
    EXPECT_THROW(SaveHelper::LoadData(SaveHelper::RijndaelEncrypt("not json", SaveHelper::M_KEY), false),
                 nlohmann::json::parse_error);
    // "[1]" parses as JSON, but an array cannot fill a record with named members. The expected
    // type is the library's base exception, since this is not a parse error.
    EXPECT_THROW(SaveHelper::LoadData<ParkRecord>(SaveHelper::RijndaelEncrypt("[1]", SaveHelper::M_KEY), false),
                 nlohmann::json::exception);
}

TEST(SaveHelperTest, RijndaelCipher) {
    const std::string key16 = "0123456789abcdef";
    EXPECT_EQ(SaveHelper::RijndaelEncrypt("same", key16), SaveHelper::RijndaelEncrypt("same", key16));
    EXPECT_EQ(SaveHelper::RijndaelDecrypt(SaveHelper::RijndaelEncrypt("Bikepark 山", key16), key16), "Bikepark 山");
    // ECB: equal plain blocks give equal cipher blocks.
    const Vostra::Bytes cipher = Vostra::Base64::Decode(SaveHelper::RijndaelEncrypt(std::string(32, 'x'), key16));
    // The 32 characters fill two blocks and padding adds a whole third one, giving 48 bytes. This
    // is an ASSERT because the next line reads 32 bytes through iterators and must not run on a
    // shorter result.
    ASSERT_EQ(cipher.size(), 48u);
    EXPECT_TRUE(std::equal(cipher.begin(), cipher.begin() + 16, cipher.begin() + 16));
    EXPECT_THROW(SaveHelper::RijndaelEncrypt("x", "short"), Vostra::CryptographicError);
    EXPECT_THROW(SaveHelper::RijndaelDecrypt("AAAA", "short"), Vostra::CryptographicError);
}

TEST(SaveHelperTest, FileAndFolderHelpers) {
    testing_support::TempFolder folder;
    // None of the three levels exists yet, so CreateDirectory has to make the parents as well.
    const std::string nested = folder.File("a/b/c");
    SaveHelper::CreateDirectory(nested);
    SaveHelper::CreateDirectory(nested);  // exists: nothing happens
    EXPECT_TRUE(SaveHelper::IsDirectoryExists(nested));
    EXPECT_FALSE(SaveHelper::IsFileExist(nested));

    const std::string file = nested + "/note.txt";
    SaveHelper::CreateFile(file, "first");
    // The second write must replace the first; the exact comparison below would fail if the texts
    // were joined.
    SaveHelper::CreateFile(file, "zweite Zeile");
    EXPECT_TRUE(SaveHelper::IsFileExist(file));
    EXPECT_FALSE(SaveHelper::IsDirectoryExists(file));
    EXPECT_EQ(ReadFile(file), "zweite Zeile");
    // CreateFile and SaveData do not create a missing parent folder. Both raise std::system_error,
    // so callers have to call CreateDirectory first.
    EXPECT_THROW(SaveHelper::CreateFile(folder.File("missing/note.txt"), "x"), std::system_error);
    EXPECT_THROW(SaveHelper::SaveData(folder.File("missing/record.dat"), kRecord), std::system_error);
}

TEST(SaveHelperTest, PlayableAssetKeepsTheFirstOutputOfEachStreamName) {
    using engine::TimelineOutputKind;
    const engine::TimelineAsset ride("Ride", 2.0, {{"Rider", TimelineOutputKind::Animation, {}, {}},
                                                   {"Signals", TimelineOutputKind::Signal, {}, {}},
                                                   {"Rider", TimelineOutputKind::Activation, {}, {}}});
    const auto outputs = SaveHelper::GetPlayableAsset(ride);
    // Three outputs share two names. The Animation output comes first under "Rider", so the later
    // Activation output is dropped and does not overwrite it.
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs.at("Rider").kind, TimelineOutputKind::Animation);
    EXPECT_TRUE(SaveHelper::GetPlayableAsset(engine::TimelineAsset("Empty", 0.0, {})).empty());
}
