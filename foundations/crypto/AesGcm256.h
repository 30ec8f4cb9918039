#pragma once
// AES in Galois/Counter Mode for short texts, and hexadecimal forms of bytes and texts.
// encrypt answers Base64, decrypt takes hexadecimal text: the two forms differ.

#include <string>

#include "foundations/crypto/Bytes.h"

class AesGcm256 {
public:
    AesGcm256() = delete;

    static constexpr int NonceBitSize = 128;
    static constexpr int MacBitSize = 128;
    static constexpr int KeyBitSize = 256;

    // Fresh secure random key (32 bytes) and nonce (16 bytes).
    static Vostra::Bytes NewKey();
    static Vostra::Bytes NewIv();

    // Two digits per byte, either case; an odd last digit is ignored; another character raises
    // Vostra::FormatError.
    static Vostra::Bytes HexToByte(const std::string& hexStr);
    // Two upper-case digits per byte.
    static std::string toHex(const Vostra::Bytes& data);
    // Each 16-bit character code in lower-case hexadecimal, at least two digits.
    static std::string toHex(const std::string& asciiString);

    // Base64 of the cipher text followed by the 16-byte tag; no associated data. Any failure
    // is written to standard output and answers the empty text.
    static std::string encrypt(const std::string& PlainText, const Vostra::Bytes& key,
                               const Vostra::Bytes& iv);
    // Takes the hexadecimal cipher text followed by the tag; checks the tag before answering
    // the UTF-8 text without its trailing CR, LF and U+0000 characters. Any failure is written
    // to standard output and answers the empty text.
    static std::string decrypt(const std::string& EncryptedText, const Vostra::Bytes& key,
                               const Vostra::Bytes& iv);
};
