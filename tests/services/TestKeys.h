#pragma once
// Key material made at test time: an RSA key pair in PEM form, signatures made with it, and a
// self-signed certificate for 127.0.0.1 written to files for a loopback HTTPS server.

#include <string>

#include "foundations/crypto/Bytes.h"

namespace services_testing {

struct TestKeyPair {
    std::string publicPem;
    std::string privatePem;

    static TestKeyPair Generate();
    // RSA-SHA256 (PKCS #1 v1.5) of the message.
    Vostra::Bytes Sign(const std::string& message) const;
};

// Writes "<folder>/cert.pem" and "<folder>/key.pem": a certificate for 127.0.0.1 signed by its
// own key. Returns the certificate's path; the key's is beside it.
std::string WriteSelfSignedCertificate(const std::string& folder);

}  // namespace services_testing
