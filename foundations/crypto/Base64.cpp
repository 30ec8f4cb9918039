#include "foundations/crypto/Base64.h"

#include <array>
#include <cstring>

#include <openssl/evp.h>

#include "foundations/crypto/CryptoErrors.h"

namespace Vostra::Base64 {
namespace {

constexpr std::string_view kInvalidText =
    "The input is not a valid Base-64 string as it contains a non-base 64 character, more than "
    "two padding characters, or an illegal character among the padding characters.";

constexpr std::array<bool, 256> MakeAlphabetTable() {
    std::array<bool, 256> table{};
    for (char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}

constexpr std::array<bool, 256> kAlphabet = MakeAlphabetTable();

// EVP_DecodeBlock rejects every character outside the alphabet inside the text, but it trims
// whitespace and line ends at both ends and takes '=' anywhere as zero bits. So the ends and
// the place of the padding are checked here; the rest is left to it.
std::size_t CheckedPaddingLength(std::string_view text) {
    if (text.size() % 4 != 0) throw FormatError(std::string(kInvalidText));
    if (text.empty()) return 0;
    std::size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t body = text.size() - padding;
    const bool endsValid = kAlphabet[static_cast<unsigned char>(text.front())] &&
                           kAlphabet[static_cast<unsigned char>(text[body - 1])];
    if (!endsValid || std::memchr(text.data(), '=', body) != nullptr) {
        throw FormatError(std::string(kInvalidText));
    }
    return padding;
}

}  // namespace

std::string Encode(const std::uint8_t* data, std::size_t size) {
    std::string text(4 * ((size + 2) / 3) + 1, '\0');  // EVP_EncodeBlock adds a terminator
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data,
                                       static_cast<int>(size));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

Bytes Decode(std::string_view text) {
    const std::size_t padding = CheckedPaddingLength(text);
    Bytes bytes(text.size() / 4 * 3);
    if (text.empty()) return bytes;
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) throw FormatError(std::string(kInvalidText));
    // EVP_DecodeBlock writes the padding as zero bytes; drop them.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace Vostra::Base64
