/*
 * Turns bytes into hexadecimal text with OpenSSL and reads such text back. Lower rewrites the
 * result of Upper, so both share one conversion, while Parse works digit by digit.
 */
#include "foundations/crypto/Hex.h"

#include <algorithm>

#include <openssl/crypto.h>

#include "foundations/crypto/CryptoErrors.h"

namespace Vostra::Hex {

std::string Upper(const Bytes& bytes) {
    // One extra character leaves room for the terminator: 3 bytes need 7 characters here, and the
    // resize below cuts them to 6. Empty input skips the call and ends as empty text.
    std::string text(bytes.size() * 2 + 1, '\0');
    std::size_t length = 0;
    if (!bytes.empty()) {
        // With no separator OpenSSL writes two upper-case digits per byte and a terminator.
        OPENSSL_buf2hexstr_ex(text.data(), text.size(), &length, bytes.data(),
                              static_cast<long>(bytes.size()), '\0');
    }
    text.resize(bytes.size() * 2);
    return text;
}

std::string Lower(const Bytes& bytes) {
    std::string text = Upper(bytes);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

Bytes Parse(std::string_view digits) {
    Bytes bytes(digits.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = OPENSSL_hexchar2int(static_cast<unsigned char>(digits[2 * i]));
        const int low = OPENSSL_hexchar2int(static_cast<unsigned char>(digits[2 * i + 1]));
        if (high < 0 || low < 0) {
            throw FormatError("Could not find any recognizable digits.");
        }
        // The digits "4F" give 4 * 16 + 15 = 79.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

}  // namespace Vostra::Hex
