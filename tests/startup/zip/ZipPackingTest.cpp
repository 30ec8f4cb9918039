/*
 * Packs a small folder tree with ZipUtility::ZipFile and checks the archive, the order of the
 * callbacks, the log and what is left on disk. Each test starts from the same input tree in its
 * own temporary folder, and the stored entries are read back with libzip directly, so packing is
 * not judged by the project's own unpacking alone. The failure tests share one pattern: the call
 * returns false, the last event is "finished:0", and an archive that was already there keeps its
 * content.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/io/InputLimits.h"
#include "startup/zip/ZipUtility.h"
#include "tests/startup/zip/ArchiveFixture.h"
#include "tests/support/TempFolder.h"

using engine::LogLevel;
using namespace zip_testing;
namespace fs = std::filesystem;

namespace {

class ZipPackingTest : public ::testing::Test {
protected:
    // The tree covers nesting at three levels, a loose file outside the folder, and two ".meta"
    // files, one of which has nothing before its extension. big.bin holds 5000 + 3 = 5003 bytes, a
    // size that later tests count on.
    void SetUp() override {
        engine::Log::SetEcho(false);
        WriteText(In("data/readme.txt"), "hello");
        WriteText(In("data/readme.txt.meta"), "editor data");
        WriteText(In("data/.meta"), "editor data of the folder");
        WriteText(In("data/sub/big.bin"), std::string(5000, 'z') + "end");
        WriteText(In("data/sub/deeper/leaf.txt"), "leaf");
        WriteText(In("single.txt"), "one file");
    }
    void TearDown() override {
        engine::Log::SetEcho(true);
        // The limits are shared by the whole process, so a limit lowered by one test has to be put
        // back to the defaults here.
        engine::InputLimits::Current() = {};
    }

    std::string In(const std::string& name) const { return (folder.path() / "in" / name).string(); }
    std::string Archive() const { return folder.File("out.zip"); }

    testing_support::TempFolder folder;
    engine::LogCapture log;
};

std::vector<std::string> Names(const std::vector<StoredEntry>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    return names;
}

TEST_F(ZipPackingTest, FoldersAndFilesAreStoredUnderTheirOwnNamesAndUnpackToTheSameTree) {
    // The trailing slash makes no difference to the names: other tests pass "data" without it and
    // get the same "data/" entries.
    const std::vector<std::string> paths = {In("data/"), In("single.txt")};
    RecordingZip callback;
    ASSERT_TRUE(ZipUtility::ZipFile(&paths, Archive(), "", &callback));

    const auto entries = ReadEntries(Archive());
    EXPECT_EQ(Names(entries), (std::vector<std::string>{"data/", "data/readme.txt", "data/sub/", "data/sub/big.bin",
                                                        "data/sub/deeper/", "data/sub/deeper/leaf.txt",
                                                        "single.txt"}));
    for (const auto& entry : entries) {
        EXPECT_EQ(entry.compression, ZIP_CM_STORE) << entry.name;
        EXPECT_EQ(entry.encryption, ZIP_EM_NONE) << entry.name;
    }
    // Files of a folder come before its subfolders; a folder is posted after its content, and
    // every entry once the archive is written.
    EXPECT_EQ(callback.events,
              (std::vector<std::string>{"pre:data/", "pre:data/readme.txt", "pre:data/sub/", "pre:data/sub/big.bin",
                                        "pre:data/sub/deeper/", "pre:data/sub/deeper/leaf.txt", "pre:single.txt",
                                        "post:data/readme.txt", "post:data/sub/big.bin",
                                        "post:data/sub/deeper/leaf.txt", "post:data/sub/deeper/", "post:data/sub/",
                                        "post:data/", "post:single.txt", "finished:1"}));
    // Index 1 is the second "post:" event above, big.bin.
    EXPECT_EQ(callback.posted[1].Size, 5003u);
    EXPECT_TRUE(callback.posted.back().DateTime > 0);

    // One warning for each ".meta" file and no others; being left out does not make the call fail.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, In("data/readme.txt.meta") + " not to zip"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, In("data/.meta") + " not to zip"));

    const fs::path out = folder.path() / "unpacked";
    ASSERT_TRUE(ZipUtility::UnzipFile(Archive(), out.string()));
    EXPECT_EQ(ReadText(out / "data/sub/big.bin"), ReadText(In("data/sub/big.bin")));
    EXPECT_EQ(ReadText(out / "data/sub/deeper/leaf.txt"), "leaf");
    EXPECT_EQ(ReadText(out / "single.txt"), "one file");
    // The ".part" file beside the output must be gone once packing has succeeded.
    EXPECT_FALSE(fs::exists(Archive() + ".part"));
}

TEST_F(ZipPackingTest, APasswordEncryptsEveryFileWithAesAndIsNeededToUnpack) {
    const std::vector<std::string> paths = {In("data")};
    ASSERT_TRUE(ZipUtility::ZipFile(&paths, Archive(), "s3cret"));
    // Folder entries end in "/" and carry no data, so they stay plain while every file has to be
    // AES-256.
    for (const auto& entry : ReadEntries(Archive()))
        EXPECT_EQ(entry.encryption, entry.name.back() == '/' ? ZIP_EM_NONE : ZIP_EM_AES_256) << entry.name;

    const fs::path out = folder.path() / "unpacked";
    EXPECT_TRUE(ZipUtility::UnzipFile(Archive(), out.string(), "s3cret"));
    EXPECT_EQ(ReadText(out / "data/readme.txt"), "hello");

    // A wrong password and none at all must fail alike. Both stop at data/readme.txt, the first
    // encrypted entry, since the "data/" entry before it needs no password. They unpack to another
    // folder, apart from the files unpacked above.
    for (const std::string password : {"wrong", ""}) {
        log.Clear();
        RecordingUnzip callback;
        EXPECT_FALSE(ZipUtility::UnzipFile(Archive(), (folder.path() / "other").string(), password, &callback));
        EXPECT_EQ(callback.events.back(), "finished:0");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[ZipUtility.UnzipFile]: cannot read entry 'data/readme.txt'"))
            << password;
    }
}

TEST_F(ZipPackingTest, DecliningAFolderLeavesOutEverythingInItAndStillSucceeds) {
    const std::vector<std::string> paths = {In("data")};
    RecordingZip callback;
    // The name must match the entry's in full, with its closing slash; "data/sub" would decline
    // nothing. Of the six entries that "data" gives, the folder and the three below it drop out,
    // which leaves two.
    callback.decline = "data/sub/";
    ASSERT_TRUE(ZipUtility::ZipFile(&paths, Archive(), "", &callback));
    EXPECT_EQ(Names(ReadEntries(Archive())), (std::vector<std::string>{"data/", "data/readme.txt"}));
}

TEST_F(ZipPackingTest, AMissingPathFailsAfterThePathsBeforeItAndLeavesAnEarlierArchiveAlone) {
    // This text is not even a valid archive, so finding it unchanged later shows that the output
    // was not replaced or added to.
    WriteText(Archive(), "earlier archive");
    const std::vector<std::string> paths = {In("single.txt"), In("missing.txt"), In("data")};
    RecordingZip callback;
    EXPECT_FALSE(ZipUtility::ZipFile(&paths, Archive(), "", &callback));
    // The good path before the missing one was visited, and "data" after it was not. single.txt
    // has no "post:" event because those wait for a written archive.
    EXPECT_EQ(callback.events, (std::vector<std::string>{"pre:single.txt", "finished:0"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ZipUtility.ZipFile]: '" + In("missing.txt") + "'"));
    EXPECT_EQ(ReadText(Archive()), "earlier archive");
    EXPECT_FALSE(fs::exists(Archive() + ".part"));
}

TEST_F(ZipPackingTest, FilesAreReadOneByOneWhileTheArchiveIsWrittenThroughTheBoundedReader) {
    WriteText(Archive(), "earlier archive");
    // readme.txt, at 5 bytes, is within the limit, so the failure comes only when big.bin is
    // reached, after packing has begun.
    engine::InputLimits::Current().resourceFileBytes = 4000;  // big.bin holds 5003 bytes
    const std::vector<std::string> paths = {In("data")};
    RecordingZip callback;
    EXPECT_FALSE(ZipUtility::ZipFile(&paths, Archive(), "", &callback));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ZipUtility.ZipFile]: '" + In("data/sub/big.bin") + "' is larger"));
    // Even readme.txt, which comes before the failing file, must not be reported as packed,
    // because no archive was written.
    EXPECT_EQ(std::count_if(callback.events.begin(), callback.events.end(),
                            [](const std::string& event) { return event.starts_with("post:"); }),
              0);
    EXPECT_EQ(callback.events.back(), "finished:0");
    EXPECT_EQ(ReadText(Archive()), "earlier archive");
}

TEST_F(ZipPackingTest, APipeInAFolderIsLeftOutWithoutWaitingForAWriter) {
    // Opening a pipe to read normally blocks until something opens it to write, and nothing does
    // here, so a plain open would hang the test. The mode lets the owner read it, so it is left
    // out for being a pipe and not for its permissions.
    ASSERT_EQ(::mkfifo(In("data/pipe").c_str(), 0600), 0);
    const std::vector<std::string> paths = {In("data")};
    // An unreadable item found inside a folder is logged and skipped and the call still succeeds,
    // unlike a missing path in the list itself, which fails it.
    ASSERT_TRUE(ZipUtility::ZipFile(&paths, Archive()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ZipUtility.ZipFile]: cannot read '" + In("data/pipe") + "'"));
    const auto names = Names(ReadEntries(Archive()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "data/pipe"), 0);
}

TEST_F(ZipPackingTest, AnArchiveThatCannotBeWrittenIsLoggedAndFalse) {
    const std::vector<std::string> paths = {In("single.txt")};
    RecordingZip callback;
    // The parent folders of the output do not exist, and packing does not create them.
    EXPECT_FALSE(ZipUtility::ZipFile(&paths, folder.File("no/such/folder/out.zip"), "", &callback));
    EXPECT_EQ(callback.events.back(), "finished:0");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(ZipPackingTest, NothingToPackGivesAnEmptyArchiveThatUnpacksToNothing) {
    const std::vector<std::string> none;
    ASSERT_TRUE(ZipUtility::ZipFile(&none, Archive()));
    // ReadEntries throws if it cannot open the file, so this also shows that an archive was really
    // written for the empty list.
    EXPECT_TRUE(ReadEntries(Archive()).empty());
    EXPECT_TRUE(ZipUtility::UnzipFile(Archive(), folder.File("empty")));
    // ListTree gives an empty list for a missing folder too, so this does not say whether
    // unpacking made one.
    EXPECT_TRUE(ListTree(folder.path() / "empty").empty());
}

TEST_F(ZipPackingTest, ANullListOrAnEmptyOutputPathFailsAtOnce) {
    const std::vector<std::string> paths = {In("single.txt")};
    // One argument is bad in each case and the other is good. The null is cast so that both pairs
    // have the same type, which the braced list needs.
    for (const auto& [list, output] : {std::pair{static_cast<const std::vector<std::string>*>(nullptr), Archive()},
                                       std::pair{&paths, std::string()}}) {
        RecordingZip callback;
        EXPECT_FALSE(ZipUtility::ZipFile(list, output, "", &callback));
        // No "pre:" event, so the arguments are refused before any file is offered, yet the
        // callback still hears that the call has ended.
        EXPECT_EQ(callback.events, std::vector<std::string>{"finished:0"});
    }
    EXPECT_FALSE(fs::exists(Archive()));
}

}  // namespace
