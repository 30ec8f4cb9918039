// Asynchronous loads of 10,000 small assets from resource packs (100 packs of 100), beside
// reading the same asset files' bytes with plain file reads, and reading and parsing them, in
// the same run. Each reports loads per second and the heap held at the peak (all assets in
// memory at once), above what was in use before.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/framework/resource/ResourceManager.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "tools/packtool/PackBuilder.h"

namespace fs = std::filesystem;

namespace {

// Writes 100 * 100 = 10,000 small prefab files once per process, builds packs from them and points
// the application at the result. Each benchmark then loads the whole set per iteration, samples
// the heap while everything is still held, and releases it before the next round. The corpus is
// fetched before the timed loop, so the benchmark that happens to run first does not count its
// construction.
constexpr int kPacks = 100;
constexpr int kAssetsPerPack = 100;

// The asset files, their packs and the read-write folder holding the packs, made once.
struct Corpus {
    // The process id keeps runs at the same time in separate folders. This member must stay first,
    // because source and readWrite are initialised from it.
    fs::path root = bench_support::BenchRoot() / ("ridgefell-resource-bench-" + std::to_string(::getpid()));
    fs::path source = root / "source";
    fs::path readWrite = root / "persistent";
    std::vector<std::string> assetNames;

    Corpus() {
        engine::Log::SetEcho(false);
        fs::remove_all(root);
        nlohmann::json resources = nlohmann::json::array();
        for (int pack = 0; pack < kPacks; ++pack) {
            nlohmann::json assets = nlohmann::json::array();
            for (int i = 0; i < kAssetsPerPack; ++i) {
                const std::string name = "Assets/_Project_Assets/Prefabs/P" + std::to_string(pack) + "/A" + std::to_string(i) + ".prefab";
                // The asset name ends in .prefab and the file adds .json, as in P3/A7.prefab.json;
                // BM_PlainFileReads appends the same suffix.
                const fs::path file = source / (name + ".json");
                fs::create_directories(file.parent_path());
                // The temporary stream is destroyed at the end of the statement, which flushes and
                // closes the file before the pack builder reads it.
                std::ofstream(file) << nlohmann::json{{"$type", "Prefab"}, {"speed", i * 0.5}, {"name", name}, {"tags", {"a", "b"}}}.dump();
                assets.push_back(name);
                assetNames.push_back(name);
            }
            resources.push_back({{"Name", "Park/P" + std::to_string(pack)}, {"Assets", assets}, {"Groups", {"park"}}});
        }
        std::ofstream(source / "resources.json") << nlohmann::json{{"InternalResourceVersion", 1}, {"Resources", resources}}.dump();
        std::string error;
        // A failed build throws out of the constructor, so the static in TheCorpus stays
        // uninitialised and the next call would try again.
        if (!packtool::BuildPacks({source.string(), (root / "build").string(), std::nullopt, std::nullopt}, error))
            throw std::runtime_error(error);
        fs::copy(root / "build" / "local", readWrite, fs::copy_options::recursive);
        engine::ApplicationInfo info;
        info.dataPath = source.string();
        info.persistentDataPath = readWrite.string();
        engine::Application::Configure(info);
    }
    ~Corpus() { fs::remove_all(root); }
};

// Built on the first call and destroyed at normal program exit, when the whole folder tree is
// removed.
Corpus& TheCorpus() {
    static Corpus corpus;
    return corpus;
}

// Counts bytes in allocated heap blocks, not the memory the process has resident.
std::size_t HeapInUse() { return mallinfo2().uordblks; }

void ReportPeak(benchmark::State& state, std::size_t before, std::size_t peak) {
    // Sizes are unsigned, so the comparison guards the subtraction against wrapping. Peak starts
    // equal to before, which gives 0 when nothing was added.
    state.counters["peak_heap_MB"] = static_cast<double>(peak > before ? peak - before : 0) / (1024.0 * 1024.0);
    state.SetItemsProcessed(state.iterations() * kPacks * kAssetsPerPack);
}

void BM_AsyncLoadFromPacks(benchmark::State& state) {
    Corpus& corpus = TheCorpus();
    framework::ResourceManager manager;
    manager.SetReadWritePath(corpus.readWrite.string());
    manager.CheckResources([](const framework::CheckResourcesResult&) {}, true);
    std::vector<framework::Asset> loaded;
    // Reserved before the first heap sample, so the array of handles is not counted in the peak;
    // the other two benchmarks do the same.
    loaded.reserve(corpus.assetNames.size());
    framework::LoadAssetCallbacks callbacks;
    callbacks.LoadAssetSuccessCallback = [&](const std::string&, const framework::Asset& asset, float, const framework::UserData&) {
        loaded.push_back(asset);
    };
    std::size_t before = HeapInUse();
    std::size_t peak = before;
    for (auto _ : state) {
        // Queues every request first; the manager is then updated until as many successes have
        // arrived as there are names.
        for (const auto& name : corpus.assetNames) manager.LoadAsset(name, "Prefab", callbacks, {});
        while (loaded.size() < corpus.assetNames.size()) manager.Update();  // one frame at a time
        peak = std::max(peak, HeapInUse());
        // Each asset goes back to the manager before the list is cleared, so the next iteration
        // starts with none held here.
        for (const auto& asset : loaded) manager.UnloadAsset(asset);
        loaded.clear();
    }
    ReportPeak(state, before, peak);
}

void BM_PlainFileReads(benchmark::State& state) {
    Corpus& corpus = TheCorpus();
    std::vector<std::string> bytes;
    bytes.reserve(corpus.assetNames.size());
    std::size_t before = HeapInUse();
    std::size_t peak = before;
    for (auto _ : state) {
        for (const auto& name : corpus.assetNames) {
            std::ifstream file(corpus.source / (name + ".json"), std::ios::binary);
            bytes.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        peak = std::max(peak, HeapInUse());
        // Frees the strings but keeps the vector's capacity, so later iterations do not grow it
        // again.
        bytes.clear();
    }
    ReportPeak(state, before, peak);
}

void BM_PlainFileReadsAndParse(benchmark::State& state) {
    Corpus& corpus = TheCorpus();
    std::vector<framework::Asset> assets;
    assets.reserve(corpus.assetNames.size());
    std::size_t before = HeapInUse();
    std::size_t peak = before;
    for (auto _ : state) {
        // Takes the bare asset name, without the .json suffix that the plain read has to add.
        for (const auto& name : corpus.assetNames) assets.push_back(framework::AssetFiles::Load(name));
        peak = std::max(peak, HeapInUse());
        assets.clear();
    }
    ReportPeak(state, before, peak);
}

}  // namespace

BENCHMARK(BM_PlainFileReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFileReadsAndParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AsyncLoadFromPacks)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
