/*
 * Converts the filter record to JSON and back, turning text of the wrong shape into nullopt
 * instead of an exception.
 */
#include "services/analytics/TrackFilterConfig.h"

#include <nlohmann/json.hpp>

#include "platform/io/BoundedJson.h"

namespace Demo1::Runtime {

// A missing member keeps its default, so "{}" is a valid record with percentage 0 and no filters.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TrackFilterConfig_Country, Countries, Percentage)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TrackFilterConfig, DefaultPercentage, CountryFilters)

std::string TrackFilterConfig::ToJson() const { return nlohmann::json(*this).dump(); }

std::optional<TrackFilterConfig> TrackFilterConfig::FromJson(const std::string& text) {
    const nlohmann::json json = engine::BoundedJson::Parse(text, "product-analytics filter");
    if (!json.is_object()) return std::nullopt;
    // A member of the wrong type throws here.
    try {
        return json.get<TrackFilterConfig>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace Demo1::Runtime
