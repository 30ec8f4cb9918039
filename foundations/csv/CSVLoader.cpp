/*
 * Decodes a whole file into memory, cuts it into records and keeps them as a table of text cells
 * for lookups. During a read, lines come from inStream, are joined until CsvRecordRules finds the
 * record complete, are split into vContent and are then moved into table as a row. The queries use
 * only table. They must pass CheckedTable first, because the index checks and Cell dereference
 * table without testing it.
 */
#include "foundations/csv/CSVLoader.h"

#include <iterator>
#include <stdexcept>

#include "foundations/csv/CsvErrors.h"
#include "foundations/csv/CsvRecordRules.h"
#include "foundations/text/TextEncoding.h"
#include "platform/io/WholeFile.h"

namespace Ridgefell {
// Lines end at CR, LF or CR LF; the line end is not part of the line.
bool CSVLoader::TextReader::ReadLine(std::string_view& line) {
    // A line end at the very end of the text starts no further line: "a\n" gives the single line
    // "a".
    if (position >= text.size()) return false;
    const char* begin = text.data() + position;
    const char* end = text.data() + text.size();
    const char* cursor = begin;
    while (cursor != end && *cursor != '\n' && *cursor != '\r') ++cursor;
    // The line is a view into text, so it stays valid only while that string is neither changed
    // nor moved.
    line = std::string_view(begin, static_cast<std::size_t>(cursor - begin));
    // Steps onto the LF of a CR LF pair so that the increment below passes both; otherwise each
    // pair would yield an extra empty line. For "a\r\nb" the cursor goes from 1 to 2 and position
    // becomes 3.
    if (cursor != end && *cursor == '\r' && cursor + 1 != end && cursor[1] == '\n') ++cursor;
    position = static_cast<std::size_t>(cursor - text.data()) + (cursor != end ? 1 : 0);
    return true;
}

void CSVLoader::ReadFile(const std::string& fileName, const std::string& encoding) {
    // Reading and decoding finish before any member changes, so a failure here leaves the old
    // table in place.
    TextReader reader{TextEncoding::DecodeText(engine::WholeFile::Read(fileName, engine::FileKind::Table), encoding), 0};
    inStream = std::move(reader);
    // Rows go straight into the new table, so if a later record throws, the earlier ones remain
    // and can be queried.
    table.emplace();
    // Each row takes the record's cells at their exact count; the cell list keeps its capacity.
    while (readCSVNextRecord()) {
        table->emplace_back(std::make_move_iterator(vContent->begin()), std::make_move_iterator(vContent->end()));
    }
    inStream.reset();
}

void CSVLoader::ReadUTF8File(const std::string& fileName) { ReadFile(fileName, "UTF-8"); }

void CSVLoader::ReadGBKFile(const std::string& fileName) { ReadFile(fileName, "GBK"); }

bool CSVLoader::readCSVNextRecord() {
    if (!inStream) return false;
    if (vContent) {
        vContent->clear();
    } else {
        vContent.emplace();
    }
    // An empty joined means that no record is open. This works because a record without a quote
    // counts as complete, so an open one has at least one character.
    std::string joined;  // the record text once it spans lines
    std::string_view line;
    while (inStream->ReadLine(line)) {
        // A "#" line is a comment between records; inside an open quoted field it is content.
        if (joined.empty() && !line.empty() && line[0] == '#') continue;
        std::string_view record = line;
        if (!joined.empty()) {
            // Joined lines get CR LF whatever line end the file had. The lines a,"b and c",d thus
            // form one record with three cells, the middle one being b, CR LF, c.
            joined += "\r\n";
            joined += line;
            // The view is taken after the appends, since they may reallocate joined.
            record = joined;
        }
        if (CsvRecordRules::IsComplete(record)) {
            SplitRecord(record);
            return true;
        }
        if (joined.empty()) joined = line;
    }
    vContent.reset();  // a record still open at the end of the file is dropped
    return false;
}

void CSVLoader::SplitRecord(std::string_view record) {
    // A field before a comma may consume nothing, but removing that comma still moves the loop on:
    // "a,,b" gives three cells. "a,b," gives two, because nothing is left after its last comma,
    // and an empty line becomes a row without cells.
    while (!record.empty()) {
        CsvRecordRules::Field field = CsvRecordRules::SplitFirst(record);
        vContent->push_back(std::move(field.text));
        record.remove_prefix(field.consumed);
        if (!record.empty() && record[0] == ',') record.remove_prefix(1);
    }
}

// ---- Queries

const std::vector<CSVLoader::Row>& CSVLoader::CheckedTable(bool needsRows) const {
    // GetRows asks without needsRows and returns 0 for an empty table; the other queries read row
    // 0 and need it to exist.
    if (!table) throw CsvError("table尚未初始化,请检查是否成功读取");
    if (needsRows && table->empty()) throw CsvError("table内容为空");
    return *table;
}

const std::string& CSVLoader::Cell(int row, int col) const {
    if (row < 0 || static_cast<std::size_t>(row) >= table->size()) {
        throw std::out_of_range("Index was out of range: row " + std::to_string(row));
    }
    const Row& cells = (*table)[static_cast<std::size_t>(row)];
    if (col < 0 || static_cast<std::size_t>(col) >= cells.size()) {
        throw std::out_of_range("Index was out of range: column " + std::to_string(col) + " of row " +
                                std::to_string(row));
    }
    return cells[static_cast<std::size_t>(col)];
}

// Only the upper limit is tested; a negative row passes and is caught by Cell with a different
// exception type. CheckColBelowCols works the same way.
void CSVLoader::CheckRowBelowRows(int row, const char* message) const {
    if (row >= static_cast<int>(table->size())) throw CsvError(message);
}

void CSVLoader::CheckColBelowCols(int col) const {
    if (col >= static_cast<int>((*table)[0].size())) throw CsvError("参数错误：col大于最大行");
}

int CSVLoader::GetRows() const { return static_cast<int>(CheckedTable(false).size()); }

int CSVLoader::GetCols() const { return static_cast<int>(CheckedTable(true)[0].size()); }

int CSVLoader::GetFirstIndexAtCol(const std::string& str, int col) const {
    const int rows = static_cast<int>(CheckedTable(true).size());
    CheckColBelowCols(col);
    // A row too short for col makes Cell throw if it comes before the first match, so the search
    // does not skip such rows.
    for (int row = 0; row < rows; ++row) {
        if (Cell(row, col) == str) return row;
    }
    return -1;
}

int CSVLoader::GetFirstIndexAtRow(const std::string& str, int row) const {
    const int cols = static_cast<int>(CheckedTable(true)[0].size());
    CheckRowBelowRows(row, "参数错误：cow大于最大列");
    // The width comes from row 0, not from the searched row. If row 0 has three cells and this row
    // two, neither matching, column 2 throws instead of the result being -1.
    for (int col = 0; col < cols; ++col) {
        if (Cell(row, col) == str) return col;
    }
    return -1;
}

std::vector<int> CSVLoader::GetIndexsAtCol(const std::string& str, int col) const {
    const int rows = static_cast<int>(CheckedTable(true).size());
    CheckColBelowCols(col);
    std::vector<int> indices;
    for (int row = 0; row < rows; ++row) {
        if (Cell(row, col) == str) indices.push_back(row);
    }
    return indices;
}

std::vector<int> CSVLoader::GetIndexsAtRow(const std::string& str, int row) const {
    const int cols = static_cast<int>(CheckedTable(true)[0].size());
    CheckRowBelowRows(row, "参数错误：cow大于最大列");
    std::vector<int> indices;
    for (int col = 0; col < cols; ++col) {
        if (Cell(row, col) == str) indices.push_back(col);
    }
    return indices;
}

std::string CSVLoader::GetValueAt(int col, int row) const {
    // Called only for its exceptions: both checks below dereference table, and the column check
    // reads row 0.
    CheckedTable(true);
    CheckRowBelowRows(row, "参数错误：row大于最大列");
    CheckColBelowCols(col);
    return Cell(row, col);
}

}  // namespace Ridgefell
