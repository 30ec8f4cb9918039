#pragma once
// UTF-8 text to and from UTF-16 code units, the form in which the script runtime keeps its
// strings; every text crossing into or out of the scripts goes through here. Valid text crosses
// unchanged, U+0000 included. Each invalid UTF-8 sequence and each unpaired surrogate becomes
// one U+FFFD; the rest is kept. Pure functions, any thread.

#include <cstddef>
#include <string>
#include <string_view>

namespace script {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view units);

// The offset of the first byte that is not part of valid UTF-8; npos when the text is valid.
std::size_t FirstInvalidUtf8(std::string_view text);

}  // namespace script
