/*
 * Keeps data tables in a map keyed by row type and name together, so one row type can have several
 * tables. The component shares ownership of each table with whoever asks for it.
 */
#include "platform/framework/datatable/DataTableComponent.h"

#include <fmt/format.h>

#include "platform/framework/FrameworkLog.h"
#include "platform/framework/datatable/DataRowTypes.h"

namespace framework {

bool DataTableComponent::HasDataTable(const std::string& dataRowType, const std::string& name) const {
    return tables_.contains({dataRowType, name});
}

std::shared_ptr<DataTable> DataTableComponent::GetDataTable(const std::string& dataRowType,
                                                            const std::string& name) const {
    const auto found = tables_.find({dataRowType, name});
    return found == tables_.end() ? nullptr : found->second;
}

std::shared_ptr<DataTable> DataTableComponent::CreateDataTable(const std::string& dataRowType,
                                                               const std::string& name) {
    // Checked up front, because a table of an unregistered type could not create any row.
    if (!DataRowTypes::IsRegistered(dataRowType)) {
        FrameworkLog::Error(fmt::format("Data row type '{}' is invalid.", dataRowType));
        return nullptr;
    }
    auto table = std::make_shared<DataTable>(dataRowType, name);
    // The existing table stays in place on a duplicate, and the new one is destroyed on return.
    if (!tables_.try_emplace({dataRowType, name}, table).second) {
        FrameworkLog::Error(fmt::format("Already exist data table '{}'.", table->FullName()));
        return nullptr;
    }
    return table;
}

bool DataTableComponent::DestroyDataTable(const std::string& dataRowType, const std::string& name) {
    // Drops only the component's share: a caller still holding the table can go on using it, but
    // it can no longer be found here.
    return tables_.erase({dataRowType, name}) > 0;
}

}  // namespace framework
