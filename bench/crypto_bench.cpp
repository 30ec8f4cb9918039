// Value cipher round trips next to OpenSSL's EVP calls on the same cipher, key and values; text
// cipher round trips; Base64 encoding and strict decoding next to OpenSSL's
// EVP_EncodeBlock/EVP_DecodeBlock on the same 1 MB of data. Everything runs in memory.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "foundations/crypto/Base64.h"
#include "foundations/crypto/VoCrypto.h"
#include "platform/engine/Log.h"

namespace {

using Vostra::Bytes;
using Vostra::VoCrypto;

// Times the project's ciphers and Base64 code, most of them against direct OpenSSL calls on the
// same input. Main first compares the two value ciphers and exits with status 1 if they differ, so
// no timing is printed for a reference that does other work. The 1 MB input and its encoded form
// are built once, on first use, from a fixed seed, so both sides and repeated runs see the same
// bytes. An EvpValueCipher is made outside each timed loop, which leaves its key setup out of the
// figures.
const Bytes& Data() {
    static const Bytes data = [] {
        Bytes bytes(1 << 20);
        std::mt19937 random(3);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        return bytes;
    }();
    return data;
}

// Both decoders read this one text. 1,048,576 bytes are 349,525 groups of three and one byte over,
// so it has 1,398,104 characters and ends in two padding signs.
const std::string& EncodedData() {
    static const std::string text = Vostra::Base64::Encode(Data());
    return text;
}

// The default value cipher written directly against EVP: AES-256-ECB with PKCS#7 padding under
// the ASCII bytes of the default password, one context per direction keyed once and reset per
// value, Base64 through EVP_EncodeBlock/EVP_DecodeBlock. Values up to 47 bytes.
class EvpValueCipher {
public:
    EvpValueCipher() {
        const std::string password = VoCrypto::defaultPassword();
        const auto* key = reinterpret_cast<const unsigned char*>(password.data());
        // The length is tested first because OpenSSL takes a bare pointer and reads 32 bytes from
        // it for this cipher. ECB has no initialisation vector, hence the null argument. The key
        // is expanded into the contexts here, so the local password may go afterwards.
        if (password.size() != 32 || !EVP_EncryptInit_ex2(encrypt_, EVP_aes_256_ecb(), key, nullptr, nullptr) ||
            !EVP_DecryptInit_ex2(decrypt_, EVP_aes_256_ecb(), key, nullptr, nullptr)) {
            std::abort();
        }
    }
    ~EvpValueCipher() {
        EVP_CIPHER_CTX_free(encrypt_);
        EVP_CIPHER_CTX_free(decrypt_);
    }
    // A copy would hold the same two context pointers and free them a second time.
    EvpValueCipher(const EvpValueCipher&) = delete;
    EvpValueCipher& operator=(const EvpValueCipher&) = delete;

    // PKCS#7 adds 1 to 16 bytes: a 4-byte int becomes 16 bytes and 24 characters, and 47 bytes
    // become 48, which fills the buffer. A value of 48 bytes would need 64.
    std::string Encrypt(const void* plain, int size) {
        unsigned char cipher[kMaxCipher];
        int written = 0;
        int finalWritten = 0;
        // Null cipher and key keep those already set and only start a new message, which saves the
        // key expansion for each value.
        if (!EVP_EncryptInit_ex2(encrypt_, nullptr, nullptr, nullptr, nullptr) ||
            !EVP_EncryptUpdate(encrypt_, cipher, &written, static_cast<const unsigned char*>(plain), size) ||
            !EVP_EncryptFinal_ex(encrypt_, cipher + written, &finalWritten)) {
            std::abort();
        }
        // 48 / 3 * 4 + 1 = 65, for 64 characters and the terminating zero that EVP_EncodeBlock
        // writes. Its return value leaves out that zero, so the resize cuts the text to its true
        // length.
        std::string text(kMaxCipher / 3 * 4 + 1, '\0');
        text.resize(static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                                             cipher, written + finalWritten)));
        return text;
    }

    // The plain bytes into `plain` (room for 48); their count.
    int Decrypt(const std::string& text, unsigned char* plain) {
        unsigned char cipher[kMaxCipher + 3];
        // EVP_DecodeBlock counts padding signs as zero bytes: 24 characters ending in two signs
        // return 18, and 18 - 2 = 16 is the real cipher length. The double sign is tested first
        // because such a text also ends in a single one.
        const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
        const int size = EVP_DecodeBlock(cipher, reinterpret_cast<const unsigned char*>(text.data()),
                                         static_cast<int>(text.size())) - padding;
        // Update holds back the last block, since only Final can strip its padding. For an
        // encrypted int Update writes 0 bytes and Final writes 4.
        int written = 0;
        int finalWritten = 0;
        // Malformed Base64 returns -1, which is still negative after the padding is taken off.
        if (size < 0 || size > kMaxCipher || !EVP_DecryptInit_ex2(decrypt_, nullptr, nullptr, nullptr, nullptr) ||
            !EVP_DecryptUpdate(decrypt_, plain, &written, cipher, size) ||
            !EVP_DecryptFinal_ex(decrypt_, plain + written, &finalWritten)) {
            std::abort();
        }
        return written + finalWritten;
    }

private:
    static constexpr int kMaxCipher = 48;
    // These initialisers run before the constructor body, which needs both contexts.
    EVP_CIPHER_CTX* encrypt_ = EVP_CIPHER_CTX_new();
    EVP_CIPHER_CTX* decrypt_ = EVP_CIPHER_CTX_new();
};

// 33 bytes here and 27 in the mixed text, whose Chinese character takes three bytes in UTF-8. They
// pad to 48 and 32 bytes, within the reference's limit.
const std::string kAsciiText = "Ridgefell bike park, lake trail 7";
const std::string kMixedText = "Bergfahrt 山, lake trail 7";

// The reference must compute what the value cipher does, byte for byte.
void CheckSameCipherText() {
    EvpValueCipher evp;
    const std::int32_t number = -123456789;
    // The int goes in as its four raw bytes in the machine's order, and a negative value covers
    // the sign bit as well.
    bool same = evp.Encrypt(&number, sizeof number) == VoCrypto::EncryptInt(number);
    for (const std::string& text : {kAsciiText, kMixedText}) {
        unsigned char plain[48];
        // ECB uses neither salt nor initialisation vector, so equal input gives equal text and the
        // results can be compared directly. Decrypt is given the other cipher's output, which
        // checks that direction too.
        same = same && evp.Encrypt(text.data(), static_cast<int>(text.size())) == VoCrypto::EncryptString(text) &&
               evp.Decrypt(VoCrypto::EncryptString(text), plain) == static_cast<int>(text.size()) &&
               std::memcmp(plain, text.data(), text.size()) == 0;
    }
    if (!same) {
        std::fputs("The EVP reference and the value cipher disagree\n", stderr);
        std::exit(1);
    }
}

void BM_ValueCipherIntRoundTrip(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) {
        // Each result feeds the next call, so the round trips form a chain that the compiler can't
        // hoist out of the loop.
        value = VoCrypto::DecryptInt(VoCrypto::EncryptInt(value + 1));
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ValueCipherIntRoundTrip);

void BM_EvpValueCipherIntRoundTrip(benchmark::State& state) {
    EvpValueCipher evp;
    std::int32_t value = 0;
    for (auto _ : state) {
        const std::int32_t next = value + 1;
        unsigned char plain[48];
        evp.Decrypt(evp.Encrypt(&next, sizeof next), plain);
        // Copied with memcpy because a char buffer need not be aligned for an int.
        std::memcpy(&value, plain, sizeof value);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvpValueCipherIntRoundTrip);

void BM_ValueCipherStringRoundTrip(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(VoCrypto::DecryptString(VoCrypto::EncryptString(text)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_ValueCipherStringRoundTrip, ascii, kAsciiText);
BENCHMARK_CAPTURE(BM_ValueCipherStringRoundTrip, non_ascii, kMixedText);

void BM_EvpValueCipherStringRoundTrip(benchmark::State& state, const std::string& text) {
    EvpValueCipher evp;
    for (auto _ : state) {
        unsigned char plain[48];
        const int size = evp.Decrypt(evp.Encrypt(text.data(), static_cast<int>(text.size())), plain);
        // Makes a string from the bytes so that this side also pays for building its result.
        benchmark::DoNotOptimize(std::string(reinterpret_cast<const char*>(plain), static_cast<std::size_t>(size)));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_EvpValueCipherStringRoundTrip, ascii, kAsciiText);
BENCHMARK_CAPTURE(BM_EvpValueCipherStringRoundTrip, non_ascii, kMixedText);

// The text forms derive their key (PBKDF2, 1000 iterations) on every call.
void BM_TextCipherRoundTrip(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(VoCrypto::DecryptByAES(VoCrypto::EncryptByAES(kAsciiText)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextCipherRoundTrip)->Unit(benchmark::kMicrosecond);

// The byte forms without a password use the cached transforms.
void BM_TextCipherCachedBytesRoundTrip(benchmark::State& state) {
    const Bytes bytes = Vostra::ToBytes(kAsciiText);
    for (auto _ : state) {
        // Encryption hands back Base64 text while this form of decryption takes bytes, so the
        // figure includes the Base64 work in between.
        benchmark::DoNotOptimize(VoCrypto::DecryptByAES(Vostra::Base64::Decode(VoCrypto::EncryptByAES(bytes))));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextCipherCachedBytesRoundTrip);

void BM_Base64Encode(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Vostra::Base64::Encode(Data()));
    // Counts plain bytes, as the decoding benchmarks do, so the rates of both directions compare.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Data().size()));
}
BENCHMARK(BM_Base64Encode);

void BM_EvpEncodeBlock(benchmark::State& state) {
    // One more byte for the terminating zero. The buffer is made once, so the loop has no
    // allocation of its own.
    std::string out(EncodedData().size() + 1, '\0');
    for (auto _ : state) {
        benchmark::DoNotOptimize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Data().data(),
                                                 static_cast<int>(Data().size())));
        // Makes the compiler treat the output buffer as read, so the writes into it must really
        // happen.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Data().size()));
}
BENCHMARK(BM_EvpEncodeBlock);

void BM_Base64Decode(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Vostra::Base64::Decode(EncodedData()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Data().size()));
}
BENCHMARK(BM_Base64Decode);

void BM_EvpDecodeBlock(benchmark::State& state) {
    // EVP_DecodeBlock writes three bytes for each four characters, padding included: 1,398,104 / 4
    // * 3 = 1,048,578, two more than the data holds.
    Bytes out(Data().size() + 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(EncodedData().data()),
                                                 static_cast<int>(EncodedData().size())));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Data().size()));
}
BENCHMARK(BM_EvpDecodeBlock);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    // Has to come before the benchmarks run, which is why there is a main here in place of
    // BENCHMARK_MAIN.
    CheckSameCipherText();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
