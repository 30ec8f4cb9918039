#pragma once
// Percent-encoding of URI data (RFC 3986): EscapeString keeps the unreserved characters
// (letters, digits, '-', '.', '_', '~') and writes every other byte as "%XX";
// UnescapeString turns each "%XX" back into its byte and leaves everything else, '+' included,
// as it stands. Stateless; any thread.

#include <string>

namespace framework {

class WebUtility {
public:
    WebUtility() = delete;

    static std::string EscapeString(const std::string& text);
    static std::string UnescapeString(const std::string& text);
};

}  // namespace framework
