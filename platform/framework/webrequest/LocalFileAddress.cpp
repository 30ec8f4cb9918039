/*
 * Turns a local file or package address into a plain path by cutting text only, without decoding
 * escapes or checking that the file exists.
 */
#include "platform/framework/webrequest/LocalFileAddress.h"

#include <string_view>

namespace framework {

std::optional<std::string> LocalFilePath(const std::string& address) {
    constexpr std::string_view kPackage = "jar:file://";
    constexpr std::string_view kFile = "file://";
    const std::string_view text = address;
    if (text.starts_with(kPackage)) {
        const std::string_view rest = text.substr(kPackage.size());
        const auto separator = rest.find("!/");
        if (separator == std::string_view::npos) return std::nullopt;
        return std::string(rest.substr(0, separator)) + "/" + std::string(rest.substr(separator + 2));
    }
    if (text.starts_with(kFile)) return std::string(text.substr(kFile.size()));
    return std::nullopt;
}

}  // namespace framework
