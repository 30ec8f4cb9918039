#pragma once
// The product-analytics country filter, read from remote configuration as JSON whose member
// names are the field names.

#include <optional>
#include <string>
#include <vector>

namespace Demo1::Runtime {

class TrackFilterConfig_Country {
public:
    std::vector<std::string> Countries;
    int Percentage = 0;
};

class TrackFilterConfig {
public:
    // Share of players, in percent, who send when no country filter matches.
    int DefaultPercentage = 0;
    std::vector<TrackFilterConfig_Country> CountryFilters;

    std::string ToJson() const;
    // The record in `text`; nullopt when the text is empty or not such a record.
    static std::optional<TrackFilterConfig> FromJson(const std::string& text);
};

}  // namespace Demo1::Runtime
