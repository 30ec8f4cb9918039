#pragma once
// The attribution service's event tokens of the game's events and store products: an older
// and a newer table. Any id not in a table (empty text included) gives "Unknown". The tokens
// are configuration of the attribution account; these are the game's placeholders.

#include <string>

namespace Ridgefell {

class AttributionIds {
public:
    AttributionIds() = delete;

    static std::string GetAttributionId(const std::string& id);
    static std::string GetAttributionIdNew(const std::string& id);
};

}  // namespace Ridgefell
