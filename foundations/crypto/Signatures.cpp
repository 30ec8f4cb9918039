/*
 * Checks an RSA signature over a message by reading the PEM key and handing the message to
 * OpenSSL, which hashes and verifies it in one call.
 */
#include "foundations/crypto/Signatures.h"

#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace Vostra::Signatures {

namespace {

std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> ReadPublicKey(std::string_view pem) {
    // The BIO reads the caller's text in place without copying it, so it must not outlive `pem`;
    // it is freed when this function returns.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                  &BIO_free);
    EVP_PKEY* key = bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr;
    return {key, &EVP_PKEY_free};
}

}  // namespace

bool VerifyRsaSha256(std::string_view publicKeyPem, std::string_view message, const Bytes& signature) {
    const auto key = ReadPublicKey(publicKeyPem);
    // The type check matters because the verify calls below also accept other kinds of key.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA || signature.empty()) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // OpenSSL reports some failures as negative numbers, which would count as true in a plain
    // test, so both results are compared with 1.
    return context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

}  // namespace Vostra::Signatures
