#pragma once
// Checks of RSA signatures (PKCS #1 v1.5 with SHA-256) against a public key in PEM form, as
// store receipts and ID tokens carry them. Any thread. A key that cannot be read, a signature of
// the wrong size or one that does not match the message all answer false; nothing is thrown.

#include <string_view>

#include "foundations/crypto/Bytes.h"

namespace Vostra::Signatures {

bool VerifyRsaSha256(std::string_view publicKeyPem, std::string_view message, const Bytes& signature);

}  // namespace Vostra::Signatures
