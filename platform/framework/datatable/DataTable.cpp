/*
 * Fills a table with rows parsed from text, either passed in directly or loaded as an asset.
 * ReadData starts the load and returns; its success callback hands the asset to AddRowsOfAsset,
 * which runs ParseData over the text, and that calls AddDataRow for each line it keeps. The
 * outcome is raised as an event, with failures going through RaiseFailure so that they are also
 * logged. The callbacks hold the table weakly, so a pending load does not keep it alive.
 */
#include "platform/framework/datatable/DataTable.h"

#include <fmt/format.h>

#include "platform/framework/FrameworkLog.h"
#include "platform/framework/datatable/DataRowTypes.h"
#include "platform/framework/datatable/DataTableEvents.h"
#include "platform/framework/event/EventComponent.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace framework {
namespace {

constexpr const char* kTextAssetType = "TextAsset";

void Raise(std::shared_ptr<const GameEventArgs> args) {
    // The event component is looked up on each call; without one the event is dropped.
    if (const auto events = GetFrameworkComponent<EventComponent>()) events->Fire(std::move(args));
}

void RaiseFailure(const std::string& assetName, const std::string& errorMessage, const UserData& userData) {
    FrameworkLog::Warning(fmt::format("Load data table failure, asset name '{}', error message '{}'.", assetName,
                                      errorMessage));
    auto args = std::make_shared<LoadDataTableFailureEventArgs>();
    args->DataTableAssetName = assetName;
    args->ErrorMessage = errorMessage;
    args->UserData = userData;
    Raise(std::move(args));
}

// Adds the rows of a loaded text asset and raises the outcome.
void AddRowsOfAsset(DataTable& table, const std::string& assetName, const AssetDocument& asset, float duration,
                    const UserData& userData) {
    // The text is read from the asset's "text" field, and a missing or non-string field counts as
    // a failed load.
    const auto text = asset.fields.find("text");
    if (text == asset.fields.end() || !text->is_string()) {
        RaiseFailure(assetName, "The asset holds no text.", userData);
        return;
    }
    // A row that fails has already logged its own warning; this failure reports the table as a
    // whole.
    if (!table.ParseData(text->get_ref<const std::string&>(), userData)) {
        RaiseFailure(assetName, fmt::format("Can not parse data table '{}'.", table.FullName()), userData);
        return;
    }
    auto args = std::make_shared<LoadDataTableSuccessEventArgs>();
    args->DataTableAssetName = assetName;
    args->Duration = duration;
    args->UserData = userData;
    Raise(std::move(args));
}

}  // namespace

DataTable::DataTable(std::string rowType, std::string name) : rowType_(std::move(rowType)), name_(std::move(name)) {}

std::string DataTable::FullName() const { return name_.empty() ? rowType_ : rowType_ + "." + name_; }

const DataRowBase* DataTable::GetDataRow(int id) const {
    const auto found = rows_.find(id);
    return found == rows_.end() ? nullptr : found->second.get();
}

std::vector<const DataRowBase*> DataTable::GetAllDataRows() const {
    std::vector<const DataRowBase*> rows;
    rows.reserve(rows_.size());
    // The pointers stay owned by the table and are valid only until their row is removed or the
    // table is destroyed.
    for (const auto& [id, row] : rows_) rows.push_back(row.get());
    return rows;
}

bool DataTable::AddDataRow(const std::string& dataRowString, const UserData& userData) {
    auto row = DataRowTypes::Create(rowType_);
    // An unregistered row type gives a null row and is reported the same way as text that does not
    // parse.
    if (!row || !row->ParseDataRow(dataRowString, userData)) {
        FrameworkLog::Warning(fmt::format("Can not parse data row string '{}'.", dataRowString));
        return false;
    }
    // The id is read before the row is moved into the map, and only after parsing, since it may
    // come from the text.
    const int id = row->Id();
    // try_emplace keeps the existing row on a duplicate id, and the new one is destroyed on
    // return.
    if (!rows_.try_emplace(id, std::move(row)).second) {
        FrameworkLog::Warning(fmt::format("Already exist '{}' in data table '{}'.", id, FullName()));
        return false;
    }
    return true;
}

bool DataTable::ParseData(std::string_view dataTableString, const UserData& userData) {
    std::size_t start = 0;
    while (start < dataTableString.size()) {
        std::size_t end = dataTableString.find('\n', start);
        if (end == std::string_view::npos) end = dataTableString.size();
        std::string_view line = dataTableString.substr(start, end - start);
        // Steps past the newline. For "a\nb" the first line ends at 1 and the next starts at 2;
        // that one ends at 3, so start becomes 4 and the loop stops.
        start = end + 1;
        // Done before the empty check, so that a line holding only '\r' is skipped as well.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (!AddDataRow(std::string(line), userData)) return false;
    }
    return true;
}

void DataTable::ReadData(const std::string& dataTableAssetName, int priority, UserData userData) {
    const auto resource = GetFrameworkComponent<ResourceComponent>();
    if (!resource) {
        RaiseFailure(dataTableAssetName, "There is no resource component.", userData);
        return;
    }
    // This needs a table owned by a shared_ptr; otherwise the weak pointer is empty and both
    // callbacks would ignore their result.
    const std::weak_ptr<DataTable> weak = weak_from_this();
    LoadAssetCallbacks callbacks;
    callbacks.LoadAssetSuccessCallback = [weak](const std::string& assetName, const Asset& asset, float duration,
                                                const UserData& data) {
        if (const auto table = weak.lock()) AddRowsOfAsset(*table, assetName, *asset, duration, data);
        // The asset is handed back even when the table is gone, and after the rows have been read
        // from it. The component is looked up again because it may have gone since the request.
        if (const auto owner = GetFrameworkComponent<ResourceComponent>()) owner->UnloadAsset(asset);
    };
    callbacks.LoadAssetFailureCallback = [weak](const std::string& assetName, LoadResourceStatus status,
                                                const std::string& errorMessage, const UserData& data) {
        // For a destroyed table the failure is neither logged nor raised.
        if (!weak.lock()) return;
        RaiseFailure(assetName, fmt::format("{} ({})", errorMessage, LoadResourceStatusName(status)), data);
    };
    resource->LoadAsset(dataTableAssetName, kTextAssetType, std::move(callbacks), std::move(userData), priority);
}

}  // namespace framework
