/*
 * Turns table names into loaded tables and table cells into engine values. LoadDataTable checks
 * the name and the row type before it creates anything, so a rejected name leaves the component
 * unchanged, and then starts the read on the new table. The Parse methods share Parts, which
 * splits and converts the text and logs a failure; they then build the value or return the default
 * one. ParseColor32 adds a check of its own, as its parts must also fit a byte.
 */
#include "startup/loaders/DataTableExtension.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "foundations/singleton/Constant.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberText.h"
#include "platform/framework/datatable/DataRowTypes.h"

namespace Ridgefell {
namespace {

constexpr const char* kDataRowClassPrefixName = "Ridgefell.DR";

// The N comma-separated floats of `value`; none, logged, when it has another count of parts
// or a part is no number.
template <std::size_t N>
std::optional<std::array<float, N>> Parts(std::string_view value, const char* kind) {
    std::array<float, N> parts{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < N; ++i) {
        // Each part but the last ends at the next comma; the last runs to the end of the text. For
        // "1,2" with N = 2, the first pass takes "1" and moves start to 2, and the second takes
        // "2".
        const std::size_t comma = i + 1 < N ? value.find(',', start) : value.size();
        // A comma after the last part means too many parts, so "1,2,3" fails for N = 2 instead of
        // losing the 3.
        const bool lastHasMore = i + 1 == N && value.find(',', start) != std::string_view::npos;
        // The missing comma is tested first, since npos is no usable end for the substring.
        if (comma == std::string_view::npos || lastHasMore ||
            !engine::NumberText::TryParseFloat(value.substr(start, comma - start), parts[i])) {
            engine::Log::Error("Can not parse " + std::string(kind) + " from '" + std::string(value) + "'.");
            return std::nullopt;
        }
        start = comma + 1;
    }
    return parts;
}

}  // namespace

void DataTableExtension::LoadDataTable(framework::DataTableComponent& dataTableComponent,
                                       const std::string& dataTableName, const std::string& dataTableAssetName,
                                       framework::UserData userData) {
    // "Item_Shop" gives split 4, row class "Ridgefell.DRItem" and table name "Shop"; "Item" has no
    // split, so the whole name is the row and the table name is empty.
    const std::size_t split = dataTableName.find('_');
    if (dataTableName.empty() || (split != std::string::npos && dataTableName.find('_', split + 1) != std::string::npos)) {
        engine::Log::Warning("Data table name is invalid.");
        return;
    }
    const std::string dataRowClassName = kDataRowClassPrefixName + dataTableName.substr(0, split);
    if (!framework::DataRowTypes::IsRegistered(dataRowClassName)) {
        engine::Log::Error(fmt::format("Can not get data row type with class name '{}'.", dataRowClassName));
        return;
    }
    const std::string name = split == std::string::npos ? std::string() : dataTableName.substr(split + 1);
    // Without a table no read is started.
    if (const auto table = dataTableComponent.CreateDataTable(dataRowClassName, name))
        table->ReadData(dataTableAssetName, Constant::AssetPriority::DataTableAsset, std::move(userData));
}

engine::Color32 DataTableExtension::ParseColor32(const std::string& value) {
    const auto parts = Parts<4>(value, "a byte colour");
    // Parts has already logged the failure.
    if (!parts) return {};
    std::array<std::uint8_t, 4> bytes{};
    for (std::size_t i = 0; i < 4; ++i) {
        const float part = (*parts)[i];
        // Only whole numbers from 0 to 255 pass: 255 does, 256 is out of range, and 12.5 truncates
        // to 12 and no longer equals the part.
        if (part < 0 || part > 255 || part != static_cast<float>(static_cast<int>(part))) {
            engine::Log::Error("Can not parse a byte colour from '" + value + "'.");
            return {};
        }
        bytes[i] = static_cast<std::uint8_t>(part);
    }
    return engine::Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Channels are not range-checked here, so a value above 1 is passed on as it is.
engine::Color DataTableExtension::ParseColor(const std::string& value) {
    const auto p = Parts<4>(value, "a colour");
    return p ? engine::Color((*p)[0], (*p)[1], (*p)[2], (*p)[3]) : engine::Color();
}

engine::Quaternion DataTableExtension::ParseQuaternion(const std::string& value) {
    const auto p = Parts<4>(value, "a quaternion");
    return p ? engine::Quaternion((*p)[0], (*p)[1], (*p)[2], (*p)[3]) : engine::Quaternion();
}

engine::Rect DataTableExtension::ParseRect(const std::string& value) {
    const auto p = Parts<4>(value, "a rectangle");
    return p ? engine::Rect((*p)[0], (*p)[1], (*p)[2], (*p)[3]) : engine::Rect();
}

engine::Vector2 DataTableExtension::ParseVector2(const std::string& value) {
    const auto p = Parts<2>(value, "a two-component vector");
    return p ? engine::Vector2((*p)[0], (*p)[1]) : engine::Vector2();
}

engine::Vector3 DataTableExtension::ParseVector3(const std::string& value) {
    const auto p = Parts<3>(value, "a three-component vector");
    return p ? engine::Vector3((*p)[0], (*p)[1], (*p)[2]) : engine::Vector3();
}

engine::Vector4 DataTableExtension::ParseVector4(const std::string& value) {
    const auto p = Parts<4>(value, "a four-component vector");
    return p ? engine::Vector4((*p)[0], (*p)[1], (*p)[2], (*p)[3]) : engine::Vector4();
}

}  // namespace Ridgefell
