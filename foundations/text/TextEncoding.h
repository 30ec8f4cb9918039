#pragma once
// Conversions between text encodings through iconv. Bytes that are not valid in the source
// encoding become U+FFFD, as the platform's decoders do.

#include <string>
#include <string_view>

namespace Ridgefell::TextEncoding {

// Text in the named encoding ("UTF-8", "GBK", "UTF-16LE", ...) to UTF-8. Throws
// std::system_error when the encoding is not available.
std::string ToUtf8(std::string_view bytes, const std::string& encoding);

// A text file's bytes to UTF-8: a byte-order mark at the start (UTF-8, UTF-16 or UTF-32, either
// byte order) takes precedence over `encoding` and is dropped.
std::string DecodeText(std::string bytes, const std::string& encoding);

// UTF-8 text as 16-bit code units and back (an unpaired surrogate becomes U+FFFD).
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace Ridgefell::TextEncoding
