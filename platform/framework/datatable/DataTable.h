#pragma once
// A data table: the rows of one row type (DataRowTypes.h) by id, read from a text asset. The
// text holds one row per line; empty lines and lines that begin with '#' (headers, comments)
// are skipped, and a line's trailing '\r' is dropped. Tables are made, kept and destroyed by
// the data-table component (DataTableComponent.h). Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/datatable/DataRowBase.h"
#include "platform/framework/event/UserData.h"

namespace framework {

class DataTable : public std::enable_shared_from_this<DataTable> {
public:
    // `rowType` must be a registered row type (the component checks it).
    DataTable(std::string rowType, std::string name);

    // The row type's class name.
    const std::string& RowType() const { return rowType_; }
    const std::string& Name() const { return name_; }
    // "<row type>.<name>", or the row type alone for a table without a name.
    std::string FullName() const;

    int Count() const { return static_cast<int>(rows_.size()); }
    bool HasDataRow(int id) const { return rows_.contains(id); }
    // The row with that id; null when there is none.
    const DataRowBase* GetDataRow(int id) const;
    // Every row, by id.
    std::vector<const DataRowBase*> GetAllDataRows() const;

    // Adds the row that the text holds; false, logged, when the text does not parse or the
    // table already has a row with its id.
    bool AddDataRow(const std::string& dataRowString, const UserData& userData);
    // Adds every row of a table's text; false at the first row that can not be added (the rows
    // before it stay).
    bool ParseData(std::string_view dataTableString, const UserData& userData);
    bool RemoveDataRow(int id) { return rows_.erase(id) > 0; }
    void RemoveAllDataRows() { rows_.clear(); }

    // Loads the text asset through the resource component (asynchronously, at `priority`) and
    // adds its rows, then raises LoadDataTableSuccessEventArgs or LoadDataTableFailureEventArgs
    // with `userData`. A table destroyed before its asset arrives ignores it. Without a resource
    // component the read fails at once (logged, and raised as a failure).
    void ReadData(const std::string& dataTableAssetName, int priority, UserData userData);

private:
    std::string rowType_;
    std::string name_;
    std::map<int, std::unique_ptr<DataRowBase>> rows_;
};

}  // namespace framework
