/*
 * Builds small archives in a temporary folder, unpacks them through ZipUtility::UnzipFile and
 * checks three things: the files on disk, the events collected by a recording callback, and the
 * captured log. Several tests loop over the Overloads() table, so one set of expectations holds
 * for path, bytes and stream input alike. The fixture supplies the folder and the log capture,
 * while the input limits are shared state that a test may lower and TearDown puts back. Loops that
 * count or search log lines per run clear the capture first.
 */
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <zip.h>

#include "platform/engine/Log.h"
#include "platform/io/InputLimits.h"
#include "startup/zip/ZipUtility.h"
#include "tests/startup/zip/ArchiveFixture.h"
#include "tests/support/TempFolder.h"

using engine::LogLevel;
using namespace zip_testing;
namespace fs = std::filesystem;

namespace {

class ZipUnpackingTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override {
        engine::Log::SetEcho(true);
        // Current() hands out the shared limits themselves, so bounds lowered by one test would
        // stay in force for the next without this reset.
        engine::InputLimits::Current() = {};
    }

    // Only names the folder and does not create it, so a test can check whether unpacking made it.
    fs::path Out() const { return folder.path() / "out"; }
    fs::path ArchivePath() const { return folder.path() / "archive.zip"; }

    testing_support::TempFolder folder;
    engine::LogCapture log;
};

// The three ways in: a file path, bytes in memory and a stream over those bytes.
using Unpack = std::function<bool(const fs::path& archive, const std::string& out, const std::string& password,
                                  ZipUtility::UnzipCallback*)>;

// The table is built on the first call and then shared. Each name labels failures and also serves
// as an output subfolder, which keeps the results of the three runs apart.
const std::vector<std::pair<std::string, Unpack>>& Overloads() {
    static const std::vector<std::pair<std::string, Unpack>> overloads = {
        {"file", [](const fs::path& archive, const std::string& out, const std::string& password,
                    ZipUtility::UnzipCallback* callback) {
             return ZipUtility::UnzipFile(archive.string(), out, password, callback);
         }},
        {"bytes", [](const fs::path& archive, const std::string& out, const std::string& password,
                     ZipUtility::UnzipCallback* callback) {
             // UnzipFile gets a pointer to this local, which stays alive until the call returns.
             const auto bytes = ReadBytes(archive);
             return ZipUtility::UnzipFile(&bytes, out, password, callback);
         }},
        {"stream", [](const fs::path& archive, const std::string& out, const std::string& password,
                      ZipUtility::UnzipCallback* callback) {
             // The archive starts in the middle of the stream, so this way in works only if
             // unpacking reads from the current position and not from offset 0.
             auto stream = std::make_unique<std::istringstream>("leading bytes the archive does not see|" +
                                                                ReadText(archive));
             // Drops characters up to and including the '|'. The prefix has 39, well below the
             // limit of 1000, so the next read yields the archive's first byte.
             stream->ignore(1000, '|');
             return ZipUtility::UnzipFile(std::move(stream), out, password, callback);
         }},
    };
    return overloads;
}

TEST_F(ZipUnpackingTest, EveryOverloadUnpacksFoldersAndFilesAndReportsEachEntry) {
    ArchiveBuilder()
        .Folder("assets/")
        .File("assets/a.txt", "alpha")
        .File("assets\\windows\\b.txt", "bravo")
        .File("big.bin", std::string(3000, 'q'))
        .File("empty.txt", "")
        .File("山地车/名字.txt", "unicode")
        .WriteTo(ArchivePath());
    for (const auto& [name, unpack] : Overloads()) {
        const fs::path out = Out() / name;
        RecordingUnzip callback;
        ASSERT_TRUE(unpack(ArchivePath(), out.string(), "", &callback)) << name;
        // Six entries give eight paths: assets/windows/ and 山地车/ have no entry of their own and
        // come from the file names. The backslashes in the second file's name count as separators.
        EXPECT_EQ(ListTree(out), (std::vector<std::string>{"assets/", "assets/a.txt", "assets/windows/",
                                                           "assets/windows/b.txt", "big.bin", "empty.txt", "山地车/",
                                                           "山地车/名字.txt"}))
            << name;
        EXPECT_EQ(ReadText(out / "assets/windows/b.txt"), "bravo");
        EXPECT_EQ(ReadText(out / "big.bin"), std::string(3000, 'q'));
        // A folder entry is announced by "pre" alone, so the next event already belongs to a.txt;
        // a file gets "pre" and then "post".
        EXPECT_EQ(callback.events.front(), "pre:assets/");
        EXPECT_EQ(callback.events[1], "pre:assets/a.txt");
        EXPECT_EQ(callback.events[2], "post:assets/a.txt");
        EXPECT_EQ(callback.events.back(), "finished:1");
        EXPECT_EQ(std::count(callback.events.begin(), callback.events.end(), "finished:1"), 1);
        EXPECT_TRUE(callback.seen[0].IsDirectory);
        EXPECT_FALSE(callback.seen[1].IsDirectory);
        // Entries are seen in archive order, so index 3 is big.bin, after assets/, a.txt and
        // b.txt. Size is the unpacked size.
        EXPECT_EQ(callback.seen[3].Size, 3000u);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << name;
    }
}

TEST_F(ZipUnpackingTest, FilesInFoldersWithoutAFolderEntryGetTheirFoldersCreated) {
    ArchiveBuilder().File("one/two/three.txt", "deep").WriteTo(ArchivePath());
    ASSERT_TRUE(ZipUtility::UnzipFile(ArchivePath().string(), Out().string()));
    EXPECT_EQ(ReadText(Out() / "one/two/three.txt"), "deep");
}

TEST_F(ZipUnpackingTest, AnExistingFileIsReplacedAndADeclinedEntryIsLeftOut) {
    // The old text is longer on purpose: writing "new" over it without truncating would leave "new
    // contents that are longer".
    WriteText(Out() / "keep.txt", "old contents that are longer");
    WriteText(Out() / "skip.txt", "untouched");
    ArchiveBuilder().File("keep.txt", "new").File("skip.txt", "changed").File("other.txt", "x").WriteTo(ArchivePath());
    RecordingUnzip callback;
    // Declining an entry is no failure: the call still returns true, the file on disk keeps its
    // text and no "post" event follows.
    callback.decline = "skip.txt";
    ASSERT_TRUE(ZipUtility::UnzipFile(ArchivePath().string(), Out().string(), "", &callback));
    EXPECT_EQ(ReadText(Out() / "keep.txt"), "new");
    EXPECT_EQ(ReadText(Out() / "skip.txt"), "untouched");
    EXPECT_EQ(ReadText(Out() / "other.txt"), "x");
    EXPECT_EQ(std::count(callback.events.begin(), callback.events.end(), "post:skip.txt"), 0);
}

TEST_F(ZipUnpackingTest, HostileEntriesAreSkippedWithAWarningAndNothingLandsOutsideTheOutputFolder) {
    // Lies beside the output folder, so whatever is written through one of the links would show up
    // in its listing.
    const fs::path outside = folder.path() / "outside";
    fs::create_directories(outside);
    fs::create_directories(Out());
    fs::create_symlink(outside, Out() / "escape");  // a link already on disk

    // Covers parent steps, absolute paths and drive letters with both kinds of slash, plus a path
    // through the existing link. The last name would resolve to evil10.txt inside the output
    // folder, yet it is refused too: the ".." part is enough.
    const std::vector<std::string> hostile = {
        "../evil1.txt",        "a/../../evil2.txt", "..\\evil3.txt",    "a\\..\\..\\evil4.txt",
        "/tmp/evil5.txt",      "\\tmp\\evil6.txt",  "C:/evil7.txt",     "c:\\evil8.txt",
        "escape/evil9.txt",    "..",                "ok/../evil10.txt",
    };
    ArchiveBuilder builder;
    // Ordinary files come first and last, which shows that unpacking carries on after the skipped
    // entries.
    builder.File("good.txt", "fine");
    for (const auto& name : hostile) builder.File(name, "pwned");
    builder.Link("link", outside.string()).File("link/evil11.txt", "pwned").File("last.txt", "end");
    builder.WriteTo(ArchivePath());

    RecordingUnzip callback;
    // Skipped entries produce warnings only, so the result is still true and no error is logged.
    ASSERT_TRUE(ZipUtility::UnzipFile(ArchivePath().string(), Out().string(), "", &callback));
    EXPECT_TRUE(ListTree(outside).empty());
    EXPECT_FALSE(fs::exists("/tmp/evil5.txt"));
    EXPECT_FALSE(fs::exists(folder.path() / "evil1.txt"));
    EXPECT_EQ(ReadText(Out() / "good.txt"), "fine");
    EXPECT_EQ(ReadText(Out() / "last.txt"), "end");
    // The link entry itself is not made, so its name becomes an ordinary folder inside.
    EXPECT_FALSE(fs::is_symlink(Out() / "link"));
    EXPECT_EQ(ReadText(Out() / "link/evil11.txt"), "pwned");
    // The warning must quote the name as given here, backslashes included, not a normalised form.
    for (const auto& name : hostile)
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "entry '" + name + "' skipped")) << name;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "entry 'link' skipped: links are not unpacked"));
    EXPECT_EQ(std::count(callback.events.begin(), callback.events.end(), "post:../evil1.txt"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ZipUnpackingTest, DamagedArchivesAreLoggedAndFalseThroughEveryOverload) {
    ArchiveBuilder().File("a.txt", std::string(4000, 'a')).File("b.txt", "bravo").WriteTo(ArchivePath());
    const std::string valid = ReadText(ArchivePath());
    std::string flipped = valid;
    // A local header has 30 fixed bytes and the name "a.txt" 5, so offset 135 is 100 bytes into
    // the data. The change turns 'a' (0x61) into '4' (0x34) and leaves the length as it was.
    flipped[30 + 5 + 100] ^= 0x55;  // inside a.txt's stored data: the checksum no longer matches
    // A zip is read from the directory at its end, which both cuts damage. Without a comment the
    // end record takes 22 bytes, so dropping 30 also reaches into the central directory.
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"garbage", "this is not a zip archive at all, just some text"},
        {"empty", ""},
        {"cut in half", valid.substr(0, valid.size() / 2)},
        {"cut central directory", valid.substr(0, valid.size() - 30)},
        {"bad checksum", flipped},
    };
    for (const auto& [what, content] : damaged) {
        WriteText(ArchivePath(), content);
        for (const auto& [name, unpack] : Overloads()) {
            // The capture spans the whole test, so the count of exactly one error below needs an
            // empty log for each run.
            log.Clear();
            RecordingUnzip callback;
            EXPECT_FALSE(unpack(ArchivePath(), (Out() / name).string(), "", &callback)) << what << " " << name;
            EXPECT_EQ(callback.events.back(), "finished:0") << what << " " << name;
            EXPECT_EQ(std::count(callback.events.begin(), callback.events.end(), "finished:0"), 1);
            EXPECT_EQ(log.Count(LogLevel::Error), 1u) << what << " " << name;
            EXPECT_TRUE(log.Contains(LogLevel::Error, "[ZipUtility.UnzipFile]: ")) << what << " " << name;
        }
    }
}

TEST_F(ZipUnpackingTest, AnArchivePastTheBoundsStopsThroughEveryOverload) {
    struct Case {
        const char* what;
        std::uint64_t entries;
        std::uint64_t bytes;
        const char* logged;
        std::vector<std::string> unpacked;
    };
    // Three entries against a bound of 2 fail before anything is written. In the second case a.txt
    // brings the total to 4000, within 5000, but b.txt would make it 8000, so a.txt alone remains.
    const Case cases[] = {
        {"too many entries", 2, 1u << 20, "the archive holds 3 entries, more than 2", {}},
        {"too many bytes", 10, 5000, "the archive unpacks to more than 5000 bytes", {"a.txt"}},
    };
    ArchiveBuilder()
        .File("a.txt", std::string(4000, 'a'))
        .File("b.txt", std::string(4000, 'b'))
        .File("c.txt", "c")
        .WriteTo(ArchivePath());
    for (const auto& c : cases) {
        // Both bounds are set for each case, otherwise the entry bound of 2 would carry over and
        // hide the byte bound.
        engine::InputLimits::Current().archiveEntries = c.entries;
        engine::InputLimits::Current().archiveUnpackedBytes = c.bytes;
        for (const auto& [name, unpack] : Overloads()) {
            log.Clear();
            const fs::path out = Out() / c.what / name;
            RecordingUnzip callback;
            EXPECT_FALSE(unpack(ArchivePath(), out.string(), "", &callback)) << c.what << " " << name;
            EXPECT_EQ(callback.events.back(), "finished:0") << c.what << " " << name;
            EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("[ZipUtility.UnzipFile]: ") + c.logged))
                << c.what << " " << name;
            // Compares the whole tree, so a partly written b.txt left behind would fail here.
            EXPECT_EQ(ListTree(out), c.unpacked) << c.what << " " << name;
        }
    }
}

// A stream over text that cannot tell or seek its position, as a pipe or a socket.
class OneWayBuffer : public std::streambuf {
public:
    // The whole text becomes the get area at once. Seeking and telling are not overridden, so the
    // base class reports failure for both. The pointers aim into text_, so it must not change
    // afterwards and the buffer must not be copied.
    explicit OneWayBuffer(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

private:
    std::string text_;
};

class OneWayStream : public std::istream {
public:
    // The istream base is built before buffer_, so it starts without a buffer, which sets its bad
    // bit. The rdbuf call then attaches the finished member and clears that state.
    OneWayStream(std::string text, bool& released) : std::istream(nullptr), buffer_(std::move(text)), released_(released) {
        rdbuf(&buffer_);
    }
    // Writes to the caller's flag, which must therefore outlive the stream.
    ~OneWayStream() override { released_ = true; }

private:
    OneWayBuffer buffer_;
    bool& released_;
};

TEST_F(ZipUnpackingTest, AStreamThatCannotSeekIsUnpackedAndEveryStreamIsReleased) {
    ArchiveBuilder().File("a.txt", "alpha").WriteTo(ArchivePath());
    const std::string archive = ReadText(ArchivePath());
    struct Case {
        const char* what;
        std::string text;
        std::string out;
        bool result;
    };
    const Case cases[] = {
        {"archive", archive, (Out() / "one-way").string(), true},
        {"damaged", "not an archive", (Out() / "damaged").string(), false},
        {"no output folder", archive, "", false},
    };
    for (const auto& c : cases) {
        bool released = false;
        // The stream is handed over, so the flag must be true afterwards on failure as well as on
        // success.
        EXPECT_EQ(ZipUtility::UnzipFile(std::make_unique<OneWayStream>(c.text, released), c.out), c.result) << c.what;
        EXPECT_TRUE(released) << c.what;
    }
    EXPECT_EQ(ReadText(Out() / "one-way/a.txt"), "alpha");

    // One byte less than the archive itself. The 5 bytes of a.txt would fit, so it is the length
    // of the incoming stream that breaks the bound here.
    engine::InputLimits::Current().archiveUnpackedBytes = archive.size() - 1;
    bool released = false;
    EXPECT_FALSE(ZipUtility::UnzipFile(std::make_unique<OneWayStream>(archive, released), (Out() / "long").string()));
    EXPECT_TRUE(released);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is longer than"));
}

TEST_F(ZipUnpackingTest, MissingInputsFailAtOnce) {
    const std::vector<std::uint8_t> bytes;
    // The typed nulls select an overload; a bare nullptr would fit both the bytes pointer and the
    // stream pointer.
    const std::vector<std::pair<std::string, std::function<bool(ZipUtility::UnzipCallback*)>>> cases = {
        {"empty path", [&](auto* c) { return ZipUtility::UnzipFile(std::string(), Out().string(), "", c); }},
        {"empty output", [&](auto* c) { return ZipUtility::UnzipFile(ArchivePath().string(), "", "", c); }},
        {"null bytes",
         [&](auto* c) { return ZipUtility::UnzipFile(static_cast<const std::vector<std::uint8_t>*>(nullptr), Out().string(), "", c); }},
        {"bytes, empty output", [&](auto* c) { return ZipUtility::UnzipFile(&bytes, "", "", c); }},
        {"null stream", [&](auto* c) { return ZipUtility::UnzipFile(std::unique_ptr<std::istream>(), Out().string(), "", c); }},
        {"stream, empty output", [&](auto* c) { return ZipUtility::UnzipFile(std::make_unique<std::istringstream>(), "", "", c); }},
    };
    for (const auto& [what, call] : cases) {
        RecordingUnzip callback;
        EXPECT_FALSE(call(&callback)) << what;
        // Comparing the full list proves that no entry was announced and that the finish was
        // reported once.
        EXPECT_EQ(callback.events, std::vector<std::string>{"finished:0"}) << what;
    }
    EXPECT_FALSE(fs::exists(Out()));
}

TEST_F(ZipUnpackingTest, AMissingArchiveFileIsLoggedAndCreatesNoOutputFolder) {
    RecordingUnzip callback;
    EXPECT_FALSE(ZipUtility::UnzipFile(ArchivePath().string(), Out().string(), "", &callback));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ZipUtility.UnzipFile]: cannot open archive '" + ArchivePath().string()));
    EXPECT_EQ(callback.events, std::vector<std::string>{"finished:0"});
    EXPECT_FALSE(fs::exists(Out()));
}

TEST_F(ZipUnpackingTest, AnEntryThatCannotBeWrittenStopsTheUnpacking) {
    fs::create_directories(Out() / "taken.txt");  // a folder where the file should go
    ArchiveBuilder().File("taken.txt", "x").File("after.txt", "y").WriteTo(ArchivePath());
    RecordingUnzip callback;
    EXPECT_FALSE(ZipUtility::UnzipFile(ArchivePath().string(), Out().string(), "", &callback));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ZipUtility.UnzipFile]: cannot create file"));
    // The entry is announced before its file is created, so "pre" appears without "post". Unlike a
    // skipped name, a failed write ends the run, and after.txt is never offered.
    EXPECT_EQ(callback.events, (std::vector<std::string>{"pre:taken.txt", "finished:0"}));
    EXPECT_FALSE(fs::exists(Out() / "after.txt"));
}

TEST_F(ZipUnpackingTest, PasswordArchivesOfBothSchemesUnpackWithTheRightPassword) {
    for (const std::uint16_t method : {ZIP_EM_TRAD_PKWARE, ZIP_EM_AES_256}) {
        ArchiveBuilder().Password("pass", method).File("secret.txt", "hidden").WriteTo(ArchivePath());
        // A folder per method keeps the second round from passing on the file unpacked by the
        // first.
        const fs::path out = Out() / std::to_string(method);
        EXPECT_TRUE(ZipUtility::UnzipFile(ArchivePath().string(), out.string(), "pass")) << method;
        EXPECT_EQ(ReadText(out / "secret.txt"), "hidden");
        EXPECT_FALSE(ZipUtility::UnzipFile(ArchivePath().string(), (out / "wrong").string(), "nope")) << method;
    }
}

}  // namespace
