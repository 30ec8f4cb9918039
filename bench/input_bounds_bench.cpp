// What the bounds on outside input cost: the bounded reader against reading the same 8 MB file
// through std::ifstream, and JSON parsed with its nesting bounded (a scan before the parse)
// against nlohmann's parse alone, on a generated scene-like document of about 4 MB. Both
// report bytes per second.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/io/BoundedJson.h"
#include "platform/io/WholeFile.h"

namespace {

// Compares two ways of reading a file and two ways of parsing JSON, where each pair shares one
// input that is built on first use and then kept. The file goes to the system's temporary folder,
// while the JSON text stays in memory. Later reads of a file just written usually come from the
// system's cache, so the first pair shows the readers' own work more than the disk's.
const std::string& FilePath() {
    static const std::string path = [] {
        const auto file = (std::filesystem::temp_directory_path() / "ridgefell-input-bounds-bench.bin").string();
        std::ofstream(file, std::ios::binary) << std::string(8u << 20, 'r');
        return file;
    }();
    return path;
}

const std::string& SceneText() {
    static const std::string text = [] {
        nlohmann::json objects = nlohmann::json::array();
        // Adds up the dumped size of the objects and stops once it reaches 4 MB. Commas and the
        // outer object come on top, so the final text is slightly longer.
        for (std::size_t i = 0, size = 0; size < (4u << 20); ++i) {
            // The name has brackets and escaped quotes inside a string, so a nesting scan has to
            // tell them from real structure.
            nlohmann::json object = {{"name", "Object " + std::to_string(i) + " \"[quoted]\""},
                                     {"active", i % 3 != 0},
                                     {"components", {{{"type", "engine::Transform"}, {"fields", {{"x", i * 0.5}, {"tags", {"a", "b"}}}}}}},
                                     {"children", {{{"name", "Child"}, {"components", nlohmann::json::array()}}}}};
            // Measured before the next line moves the object away.
            size += object.dump().size();
            objects.push_back(std::move(object));
        }
        return nlohmann::json{{"$type", "Scene"}, {"objects", objects}}.dump();
    }();
    return text;
}

void BM_ReadWithIfstream(benchmark::State& state) {
    for (auto _ : state) {
        std::ifstream file(FilePath(), std::ios::binary);
        // The empty braces are the end-of-stream iterator. The length isn't known beforehand, so
        // the string grows as it reads.
        std::string bytes{std::istreambuf_iterator<char>(file), {}};
        benchmark::DoNotOptimize(bytes.data());
    }
    // 8 << 20 is the size FilePath writes, so the two must change together.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (8 << 20));
}
BENCHMARK(BM_ReadWithIfstream);

void BM_ReadWithBoundedReader(benchmark::State& state) {
    for (auto _ : state) {
        std::string bytes = engine::WholeFile::Read(FilePath(), engine::FileKind::Resource);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (8 << 20));
}
BENCHMARK(BM_ReadWithBoundedReader);

void BM_ParseJson(benchmark::State& state) {
    // The false turns exceptions off: malformed text would give a discarded value instead.
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(SceneText(), nullptr, false));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SceneText().size()));
}
BENCHMARK(BM_ParseJson);

void BM_ParseJsonBounded(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::BoundedJson::Parse(SceneText(), "bench"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SceneText().size()));
}
BENCHMARK(BM_ParseJsonBounded);

}  // namespace

BENCHMARK_MAIN();
