/*
 * Makes throwaway RSA keys, signatures and a self-signed certificate with OpenSSL, so tests need
 * no stored key files. Keys travel as PEM text: generation writes them through memory BIOs, and
 * signing or certificate building parses the private text back into an OpenSSL key. OpenSSL
 * objects sit in smart pointers with their own free functions, so they are released when an
 * exception is thrown too.
 */
#include "tests/services/TestKeys.h"

#include <fstream>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace services_testing {

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using BioPtr = std::unique_ptr<BIO, decltype(&BIO_free)>;

// The pointer from BIO_get_mem_data belongs to the BIO, so the text is copied out by length before
// the BIO is freed.
std::string BioText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(size));
}

KeyPtr ReadPrivateKey(const std::string& pem) {
    // This BIO reads the string's own memory without copying it, so the PEM text must outlive the
    // parsing. The result is a null key when the text cannot be parsed.
    BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
    return KeyPtr(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
}

}  // namespace

TestKeyPair TestKeyPair::Generate() {
    KeyPtr key(EVP_RSA_gen(2048), &EVP_PKEY_free);
    if (!key) throw std::runtime_error("cannot generate an RSA key");
    BioPtr publicBio(BIO_new(BIO_s_mem()), &BIO_free);
    BioPtr privateBio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_PUBKEY(publicBio.get(), key.get());
    // With no cipher and no passphrase the private key is written unencrypted, which lets
    // ReadPrivateKey load it without a prompt.
    PEM_write_bio_PrivateKey(privateBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    return {BioText(publicBio.get()), BioText(privateBio.get())};
}

Vostra::Bytes TestKeyPair::Sign(const std::string& message) const {
    const KeyPtr key = ReadPrivateKey(privatePem);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::size_t size = 0;
    // Passing a null output buffer asks only for the largest signature size, 256 bytes for a
    // 2048-bit key. Nothing is signed until the second call.
    if (!key || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &size, reinterpret_cast<const unsigned char*>(message.data()),
                       message.size()) != 1)
        throw std::runtime_error("cannot sign");
    Vostra::Bytes signature(size);
    EVP_DigestSign(context.get(), signature.data(), &size, reinterpret_cast<const unsigned char*>(message.data()),
                   message.size());
    // The signing call stores the actual length in size, so the buffer is cut to it.
    signature.resize(size);
    return signature;
}

std::string WriteSelfSignedCertificate(const std::string& folder) {
    const TestKeyPair pair = TestKeyPair::Generate();
    const KeyPtr key = ReadPrivateKey(pair.privatePem);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    // X.509 versions count from zero, so 2 means version 3, the one that allows the extensions
    // added below.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Validity starts a minute ago, so a clock that is slightly behind still accepts the
    // certificate, and it ends an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, as a self-signed certificate requires.
    X509_set_issuer_name(certificate.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    // Clients match an IP address against the subject alternative name, and the CA flag lets the
    // certificate serve as its own trust root.
    for (const auto& [extension, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                           std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* made = X509V3_EXT_conf_nid(nullptr, &context, extension, value);
        X509_add_ext(certificate.get(), made, -1);
        // X509_add_ext stores a copy, so the extension made here still has to be freed.
        X509_EXTENSION_free(made);
    }
    // Signing comes last because the signature covers every field and extension set above.
    if (X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0) throw std::runtime_error("cannot sign certificate");
    const std::string certificatePath = folder + "/cert.pem";
    BioPtr bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(bio.get(), certificate.get());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // path is returned. The folder must already exist.
    std::ofstream(certificatePath, std::ios::binary) << BioText(bio.get());
    std::ofstream(folder + "/key.pem", std::ios::binary) << pair.privatePem;
    return certificatePath;
}

}  // namespace services_testing
