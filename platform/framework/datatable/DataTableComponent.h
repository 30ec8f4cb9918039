#pragma once
// The framework's data-table component: the game's data tables, each known by its row type's
// class name (DataRowTypes.h) and its own name (empty for the table of a row type). Main
// thread; the tables live as long as the component or until destroyed.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/datatable/DataTable.h"

namespace framework {

class DataTableComponent : public FrameworkComponent {
public:
    int Count() const { return static_cast<int>(tables_.size()); }
    bool HasDataTable(const std::string& dataRowType, const std::string& name) const;
    // Null when there is no such table.
    std::shared_ptr<DataTable> GetDataTable(const std::string& dataRowType, const std::string& name) const;
    // A new empty table; null, logged, when the row type is not registered or the table exists.
    std::shared_ptr<DataTable> CreateDataTable(const std::string& dataRowType, const std::string& name);
    // False when there is no such table. A read under way is dropped once no one holds the table.
    bool DestroyDataTable(const std::string& dataRowType, const std::string& name);

private:
    std::map<std::pair<std::string, std::string>, std::shared_ptr<DataTable>> tables_;
};

}  // namespace framework
