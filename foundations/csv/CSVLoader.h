#pragma once
// Reads a comma-separated text file into rows of text cells and answers queries on it. Records
// may span lines inside quoted fields; lines beginning with "#" between records are comments.
// Row 0 is an ordinary row, but its cell count is the column count of every query. A loader is
// used from one thread at a time.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ridgefell {

class CSVLoader {
public:
    CSVLoader() = default;

    // Reads the whole file into a new table. A byte-order mark takes precedence over
    // `encoding`. A file that cannot be opened or decoded raises std::system_error and keeps
    // the previous table; a malformed field raises std::out_of_range and keeps the rows read
    // before it.
    void ReadFile(const std::string& fileName, const std::string& encoding);
    void ReadUTF8File(const std::string& fileName);
    void ReadGBKFile(const std::string& fileName);

    // Queries raise CsvError with the reader's message before any read, on an empty table and
    // for an index past the table, and std::out_of_range for a negative index or a cell that
    // a short row lacks.
    int GetRows() const;
    int GetCols() const;
    int GetFirstIndexAtCol(const std::string& str, int col) const;
    int GetFirstIndexAtRow(const std::string& str, int row) const;
    std::vector<int> GetIndexsAtCol(const std::string& str, int col) const;
    std::vector<int> GetIndexsAtRow(const std::string& str, int row) const;
    // Note the order: column first.
    std::string GetValueAt(int col, int row) const;

private:
    using Row = std::vector<std::string>;

    // The decoded file text and the read position: the next line starts at `position`.
    struct TextReader {
        std::string text;
        std::size_t position = 0;
        bool ReadLine(std::string_view& line);
    };

    // Reads one record into vContent; false at the end of the file.
    bool readCSVNextRecord();
    void SplitRecord(std::string_view record);

    const std::vector<Row>& CheckedTable(bool needsRows) const;
    const std::string& Cell(int row, int col) const;
    void CheckRowBelowRows(int row, const char* message) const;
    void CheckColBelowCols(int col) const;

    std::optional<TextReader> inStream;
    std::optional<Row> vContent;
    std::optional<std::vector<Row>> table;
};

}  // namespace Ridgefell
