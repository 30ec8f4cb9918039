// Value cipher and text cipher round trips per second, and Base64 encoding and strict decoding
// next to OpenSSL's EVP_EncodeBlock/EVP_DecodeBlock on the same 1 MB of data.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <random>
#include <string>

#include "foundations/crypto/Base64.h"
#include "foundations/crypto/VoCrypto.h"
#include "platform/engine/Log.h"

namespace {

using Vostra::Bytes;
using Vostra::VoCrypto;

const Bytes& Data() {
    static const Bytes data = [] {
        Bytes bytes(1 << 20);
        std::mt19937 random(3);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        return bytes;
    }();
    return data;
}

const std::string& EncodedData() {
    static const std::string text = Vostra::Base64::Encode(Data());
    return text;
}

void BM_ValueCipherIntRoundTrip(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) {
        value = VoCrypto::DecryptInt(VoCrypto::EncryptInt(value + 1));
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ValueCipherIntRoundTrip);

void BM_ValueCipherStringRoundTrip(benchmark::State& state) {
    const std::string text = "Ridgefell bike park, lake trail 7";
    for (auto _ : state) benchmark::DoNotOptimize(VoCrypto::DecryptString(VoCrypto::EncryptString(text)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ValueCipherStringRoundTrip);

// The text forms derive their key (PBKDF2, 1000 iterations) on every call.
void BM_TextCipherRoundTrip(benchmark::State& state) {
    const std::string text = "Ridgefell bike park, lake trail 7";
    for (auto _ : state) benchmark::DoNotOptimize(VoCrypto::DecryptByAES(VoCrypto::EncryptByAES(text)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextCipherRoundTrip)->Unit(benchmark::kMicrosecond);

// The byte forms without a password use the cached transforms.
void BM_TextCipherCachedBytesRoundTrip(benchmark::State& state) {
    const Bytes bytes = Vostra::ToBytes("Ridgefell bike park, lake trail 7");
    for (auto _ : state) {
        benchmark::DoNotOptimize(VoCrypto::DecryptByAES(Vostra::Base64::Decode(VoCrypto::EncryptByAES(bytes))));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextCipherCachedBytesRoundTrip);

void BM_Base64Encode(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Vostra::Base64::Encode(Data()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Data().size()));
}
BENCHMARK(BM_Base64Encode);

void BM_EvpEncodeBlock(benchmark::State& state) {
    std::string out(EncodedData().size() + 1, '\0');
    for (auto _ : state) {
        benchmark::DoNotOptimize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Data().data(),
                                                 static_cast<int>(Data().size())));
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
