/*
 * Checks how CSVLoader splits text into rows, decodes files, answers look-ups and reports errors.
 * The loader reads from paths, so the fixture writes the test bytes to a temporary file, and Read
 * loads that file into a new loader and returns its cells for comparison. A table has to be read
 * before it is queried. Rows may differ in length, so several tests look at what happens when a
 * search reaches a short row.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "foundations/csv/CSVLoader.h"
#include "foundations/csv/CsvErrors.h"
#include "tests/support/TempFolder.h"

using Ridgefell::CSVLoader;
using Ridgefell::CsvError;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// GoogleTest builds a new fixture object for each test, so neither files nor a loaded table pass
// from one test to another.
class CSVLoaderTest : public testing::Test {
protected:
    // Binary mode keeps carriage returns, zero bytes and byte order marks as given. A second call
    // with the same name overwrites the file, and the unnamed stream has closed it before the path
    // is returned.
    std::string Write(const std::string& bytes, const std::string& name = "table.csv") {
        const std::string path = folder_.File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Reads the text as a UTF-8 file and gives every cell.
    Rows Read(const std::string& bytes) {
        // A new loader replaces the old one, so a failed read cannot leave rows of an earlier case
        // to be compared.
        loader_ = CSVLoader();
        loader_.ReadUTF8File(Write(bytes));
        return AllCells(loader_);
    }

    static Rows AllCells(const CSVLoader& loader) {
        Rows rows(static_cast<std::size_t>(loader.GetRows()));
        for (int r = 0; r < loader.GetRows(); ++r) {
            // Rows can be shorter than GetCols, so the loop has no limit of its own and runs until
            // GetValueAt raises. A row without cells raises at column 0 and stays empty in the
            // result.
            for (int c = 0;; ++c) {
                try {
                    rows[r].push_back(loader.GetValueAt(c, r));
                } catch (const std::exception&) {
                    // This leaves only the column loop; the next row is still read.
                    break;
                }
            }
        }
        return rows;
    }

    testing_support::TempFolder folder_;
    CSVLoader loader_;
};

}  // namespace

TEST_F(CSVLoaderTest, SplitsRecordsByTheQuoteRules) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    // Expected cells spanning several lines hold CR LF between them even where the file has a bare
    // LF, because the loader joins the lines of a record with that pair.
    const Case cases[] = {
        {"plain cells", "a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"line ends CR, LF and CR LF", "a\rb\nc\r\nd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"empty line gives an empty row", "a\n\nb\n", {{"a"}, {}, {"b"}}},
        {"trailing comma has no empty last cell", "a,b,\n", {{"a", "b"}}},
        {"two commas give an empty cell", "a,,b\n,x\n", {{"a", "", "b"}, {"", "x"}}},
        {"quoted comma", "\"a,b\",c\n", {{"a,b", "c"}}},
        {"doubled quotes inside", "\"a\"\"b\",c\n", {{"a\"b", "c"}}},
        {"pair of quotes alone", "\"\",x\n", {{"", "x"}}},
        {"comma between quotes alone", "\",\"\n", {{","}}},
        {"quote inside an unquoted cell", "ab\"c,d\n", {{"ab\"c", "d"}}},
        {"comment lines", "# header\na,b\n#x,y\nc\n", {{"a", "b"}, {"c"}}},
        {"quoted field over two lines", "x,\"line one\nline two\",y\nz\n",
         {{"x", "line one\r\nline two", "y"}, {"z"}}},
        {"text after a closing quote", "\"ab\"cd,e\n", {{"abcd", "e"}}},
        {"utf-8 cells", "名字,值\n山,\"雪, 冰\"\n", {{"名字", "值"}, {"山", "雪, 冰"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.text), c.rows) << c.name;
    }
}

TEST_F(CSVLoaderTest, LoneQuoteJoinsLinesUntilTheRecordCompletes) {
    // No comma and one lone quote not at the start: the next lines join the record.
    EXPECT_EQ(Read("ab\"c\nd\"e\nf\n"), (Rows{{"ab\"c\r\nd\"e"}, {"f"}}));
    // Never completed: dropped at the end of the file.
    EXPECT_EQ(Read("a\nb\"c\nd\n"), (Rows{{"a"}}));
}

// The "#" rule applies where a new record would begin, not to a line that continues one.
TEST_F(CSVLoaderTest, CommentLineInsideAQuotedCellIsContent) {
    // A "#" line inside an open quoted cell belongs to the cell rather than being dropped.
    EXPECT_EQ(Read("x,\"first\n# not a comment\nlast\",y\n"),
              (Rows{{"x", "first\r\n# not a comment\r\nlast", "y"}}));
}

TEST_F(CSVLoaderTest, QuotedFieldOpenAtTheEndOfARecordEndsThere) {
    // The record completes on its first line (x"," reads as a closed neighbour), leaving "y
    // open: the cell is the rest of the record, not the record text appended twice.
    EXPECT_EQ(Read("x\",\"y\n"), (Rows{{"x\"", "y"}}));
    // A doubled quote still shrinks to one in a cell that is never closed, so y\"\"z is read as
    // y\"z.
    EXPECT_EQ(Read("x\",\"y\"\"z\n"), (Rows{{"x\"", "y\"z"}}));
}

TEST_F(CSVLoaderTest, MalformedQuotedFieldStopsTheReadKeepingEarlierRows) {
    const std::string path = Write("a,b\n\"\"x\"\"\nc\n");
    CSVLoader loader;
    EXPECT_THROW(loader.ReadUTF8File(path), std::out_of_range);
    // The first record was stored before the second one failed, and the line after it is never
    // reached. A failure in the middle of parsing thus leaves a partial table, whereas a file that
    // cannot be read leaves the previous table in place.
    EXPECT_EQ(loader.GetRows(), 1);
    EXPECT_EQ(loader.GetValueAt(1, 0), "b");
}

TEST_F(CSVLoaderTest, UnreadableFileKeepsThePreviousTable) {
    CSVLoader loader;
    loader.ReadUTF8File(Write("a,b\n"));
    EXPECT_THROW(loader.ReadUTF8File(folder_.File("missing.csv")), std::system_error);
    // Neither a folder nor an endless device is read.
    EXPECT_THROW(loader.ReadUTF8File(folder_.path().string()), std::system_error);
    EXPECT_THROW(loader.ReadUTF8File("/dev/zero"), std::system_error);
    // The file itself is readable here, so it is the unknown encoding name that raises.
    EXPECT_THROW(loader.ReadFile(Write("x\n", "other.csv"), "NO-SUCH-ENCODING"), std::system_error);
    // This is the cell from the first read, still there after four failed ones.
    EXPECT_EQ(loader.GetValueAt(1, 0), "b");
}

TEST_F(CSVLoaderTest, DecodesGbkAndHonoursAByteOrderMark) {
    CSVLoader loader;
    loader.ReadGBKFile(Write("\xD6\xD0\xCE\xC4,b\n"));  // 中文 in GBK
    EXPECT_EQ(loader.GetValueAt(0, 0), "中文");
    // A UTF-8 mark wins over the GBK encoding asked for.
    loader.ReadGBKFile(Write("\xEF\xBB\xBF中文,b\n"));
    EXPECT_EQ(loader.GetValueAt(0, 0), "中文");
    // UTF-16 LE with its mark.
    loader.ReadUTF8File(Write(std::string("\xFF\xFE" "a\0,\0b\0", 8)));
    // The file is eight bytes long: the two mark bytes, then two bytes each for a, the comma and
    // b. Its text needs an explicit length because it contains zero bytes, at the first of which a
    // plain literal would end.
    EXPECT_EQ(loader.GetValueAt(1, 0), "b");
    // An invalid byte becomes U+FFFD.
    loader.ReadUTF8File(Write("a\xFF" "b\n"));
    // The literal is split before the b because b is a hex digit and would otherwise be taken into
    // the escape.
    EXPECT_EQ(loader.GetValueAt(0, 0), "a\xEF\xBF\xBD" "b");
}

TEST_F(CSVLoaderTest, Queries) {
    // The last row has two cells where the others have three; the checks on column 2 and on row 3
    // depend on that.
    Read("id,name,kind\n1,bike,ride\n2,lift,ride\n3,shop\n");
    EXPECT_EQ(loader_.GetRows(), 4);
    EXPECT_EQ(loader_.GetCols(), 3);
    EXPECT_EQ(loader_.GetValueAt(1, 0), "name");  // column first
    // The result is a row index that counts the header as row 0, so the record with id 2 is found
    // at 2.
    EXPECT_EQ(loader_.GetFirstIndexAtCol("2", 0), 2);
    EXPECT_EQ(loader_.GetFirstIndexAtCol("nothing", 1), -1);
    EXPECT_EQ(loader_.GetFirstIndexAtCol("ride", 2), 1);  // stops before the short row
    EXPECT_EQ(loader_.GetFirstIndexAtRow("lift", 2), 1);
    EXPECT_EQ(loader_.GetFirstIndexAtRow("x", 2), -1);
    EXPECT_EQ(loader_.GetIndexsAtCol("1", 0), std::vector<int>{1});
    EXPECT_EQ(loader_.GetIndexsAtRow("ride", 1), std::vector<int>{2});
    EXPECT_TRUE(loader_.GetIndexsAtRow("x", 0).empty());
    // The short last row has no cell 2.
    EXPECT_THROW(loader_.GetIndexsAtCol("ride", 2), std::out_of_range);
    // "x" is not in the row, so the search runs on to the missing third cell. In the full row 2
    // the same search ends with -1.
    EXPECT_THROW(loader_.GetFirstIndexAtRow("x", 3), std::out_of_range);
}

TEST_F(CSVLoaderTest, QueryErrorsInTheirOrder) {
    CSVLoader unread;
    EXPECT_THROW(
        {
            try {
                unread.GetRows();
            } catch (const CsvError& error) {
                EXPECT_STREQ(error.what(), "table尚未初始化,请检查是否成功读取");
                // The inner handler checks the message, and rethrowing lets the surrounding
                // EXPECT_THROW see the exception too.
                throw;
            }
        },
        CsvError);

    Read("# only comments\n#x\n");
    // A file holding only comments counts as read: GetRows answers 0 instead of raising, but
    // queries that need a cell or a column report an empty table.
    EXPECT_EQ(loader_.GetRows(), 0);

    // Only CsvError is turned into text. Another exception type would escape and fail the test,
    // and "no error" matches none of the expected messages.
    auto messageOf = [](auto query) -> std::string {
        try {
            query();
        } catch (const CsvError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(messageOf([&] { loader_.GetCols(); }), "table内容为空");
    EXPECT_EQ(messageOf([&] { loader_.GetValueAt(0, 0); }), "table内容为空");

    // The table is two by two, so index 2 is the first one past the end in either direction.
    Read("a,b\nc,d\n");
    // std::function gives lambdas of different types one common type, so they can share an array.
    // The query GetValueAt(9, 2) is wrong in both arguments and expects the row message, which
    // fixes the order of the two checks.
    const struct {
        const char* name;
        std::function<void()> query;
        const char* message;
    } cases[] = {
        {"row past rows", [&] { loader_.GetFirstIndexAtRow("a", 2); }, "参数错误：cow大于最大列"},
        {"row past rows (all)", [&] { loader_.GetIndexsAtRow("a", 5); }, "参数错误：cow大于最大列"},
        {"value row before col", [&] { loader_.GetValueAt(9, 2); }, "参数错误：row大于最大列"},
        {"value col", [&] { loader_.GetValueAt(2, 0); }, "参数错误：col大于最大行"},
        {"col past cols", [&] { loader_.GetFirstIndexAtCol("a", 2); }, "参数错误：col大于最大行"},
        {"col past cols (all)", [&] { loader_.GetIndexsAtCol("a", 3); }, "参数错误：col大于最大行"},
    };
    for (const auto& c : cases) EXPECT_EQ(messageOf(c.query), c.message) << c.name;

    // For negative indexes the expected error is std::out_of_range, not one of the messages in the
    // table above.
    EXPECT_THROW(loader_.GetValueAt(-1, 0), std::out_of_range);
    EXPECT_THROW(loader_.GetValueAt(0, -1), std::out_of_range);
    EXPECT_THROW(loader_.GetFirstIndexAtCol("a", -1), std::out_of_range);
    EXPECT_THROW(loader_.GetIndexsAtRow("a", -1), std::out_of_range);
}
