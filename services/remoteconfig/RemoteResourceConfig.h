#pragma once
// The remote configuration's resource-version record, the value of the resource key as JSON
// ({"ResourceVersion": n}).

#include <optional>
#include <string>

namespace Demo1::Runtime {

class RemoteResourceConfig {
public:
    int ResourceVersion = 0;

    std::string ToJson() const;
    // The record in `text`; nullopt when the text is empty or not such a record (a missing
    // member reads as 0).
    static std::optional<RemoteResourceConfig> FromJson(const std::string& text);
};

}  // namespace Demo1::Runtime
