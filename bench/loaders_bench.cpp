// The scripts' loaders against what they stand on, in the same run: 1,000 asynchronous asset
// loads and releases by path through ResourceLoader beside the resource component's own loads
// of the same assets (editor resource mode: each load reads and parses the asset's file);
// GetText lookups on a warm table of 10,000 texts; and the reading of a 10,000-key language
// file (decrypting, parsing and building the tables).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchFolder.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "presentation/localization/LanguageFile.h"
#include "presentation/localization/LocalizationRead.h"
#include "startup/entry/GameEntry.h"
#include "startup/loaders/ResourceLoader.h"

namespace fs = std::filesystem;

namespace {

// Measures asset loading and text lookup on one Game object, made on first use and shared by the
// benchmarks. Its constructor writes the files, sets the paths and starts the framework, in that
// order where one step needs another. The load benchmarks issue a batch of requests, update the
// resource manager until the callbacks have delivered them all, and then release the assets. The
// text benchmarks reset and initialise LocalizationRead themselves, so they don't depend on which
// benchmark ran before.
constexpr int kAssets = 1000;
constexpr int kTexts = 10000;

// The asset files, a 10,000-key language file and a started framework, made once.
struct Game {
    // The process id keeps two runs at the same time out of each other's folder, which matters
    // because the constructor and destructor both delete it.
    fs::path root = bench_support::BenchRoot() / ("ridgefell-loaders-bench-" + std::to_string(::getpid()));
    std::vector<std::string> assetPaths;
    std::vector<std::string> keys;
    engine::FrameDriver driver;
    engine::Handle<framework::ResourceComponent> resource;

    Game() {
        engine::Log::SetEcho(false);
        fs::remove_all(root);
        for (int i = 0; i < kAssets; ++i) {
            const std::string path = "Assets/_Project_Assets/Prefabs/Bench/P" + std::to_string(i) + ".prefab";
            // An asset's file lies under the data path at its asset path plus ".json", so
            // P0.prefab is stored as P0.prefab.json.
            const fs::path file = root / "game" / (path + ".json");
            fs::create_directories(file.parent_path());
            std::ofstream(file) << nlohmann::json{{"$type", "Prefab"}, {"name", path}, {"speed", i * 0.5}}.dump();
            assetPaths.push_back(path);
        }
        engine::ApplicationInfo info;
        info.dataPath = (root / "game").string();
        info.persistentDataPath = (root / "persistent").string();
        // Set before the framework components are created, so they find these paths from the
        // start.
        engine::Application::Configure(info);

        Ridgefell::LanguageData english;
        english.type = "EN";
        for (int i = 0; i < kTexts; ++i) {
            keys.push_back("Bench_Key_" + std::to_string(i));
            // Keys and values are parallel lists: entry i of one belongs to entry i of the other,
            // so both must grow together.
            english.dataKeys.push_back(keys.back());
            english.dataValues.push_back("Text number " + std::to_string(i) + " of the bench table");
        }
        fs::create_directories(root / "game" / "Resources" / "Localization");
        Ridgefell::LanguageFile::Write(english, (root / "game" / "Resources" / "Localization" / "EN.json").string());

        auto framework = engine::SceneObject::Create("GameFramework");
        // Chosen before the resource component is added and before the first frame, so no load
        // happens in another mode.
        framework->AddComponent<framework::BaseComponent>()->SetEditorResourceMode(true);
        framework->AddComponent<framework::EventComponent>();
        resource = framework->AddComponent<framework::ResourceComponent>();
        engine::SceneObject::Create("GameEntry")->AddComponent<Ridgefell::GameEntry>();
        // One frame lets the new components start before a benchmark uses them.
        driver.Step(0.02f);
    }
    ~Game() { fs::remove_all(root); }

    // Each update may run callbacks that add to `loaded`, which is why it is taken by reference
    // and tested again each time. The loop ends only when the count reaches the number of paths,
    // so every asset has to load.
    void RunLoads(const std::vector<framework::Asset>& loaded) {
        while (loaded.size() < assetPaths.size()) resource->Manager().Update();  // one frame at a time
    }
};

Game& TheGame() {
    static Game game;
    return game;
}

void BM_ResourceComponentLoadAndRelease(benchmark::State& state) {
    Game& game = TheGame();
    std::vector<framework::Asset> loaded;
    // Reserved up front so that growing the list isn't timed; clear() keeps the capacity for later
    // iterations.
    loaded.reserve(kAssets);
    framework::LoadAssetCallbacks callbacks;
    // Captures the list by reference. That holds because RunLoads waits for the whole batch before
    // the function can return.
    callbacks.LoadAssetSuccessCallback = [&](const std::string&, const framework::Asset& asset, float,
                                             const framework::UserData&) { loaded.push_back(asset); };
    for (auto _ : state) {
        // All 1000 requests are made before RunLoads first updates the manager, so this times a
        // batch and not single loads in turn.
        for (const auto& path : game.assetPaths) game.resource->LoadAsset(path, "Prefab", callbacks);
        game.RunLoads(loaded);
        // Each load is matched by one release, so the next iteration starts from the same state.
        for (const auto& asset : loaded) game.resource->UnloadAsset(asset);
        loaded.clear();
    }
    state.SetItemsProcessed(state.iterations() * kAssets);
}

void BM_ResourceLoaderLoadAndRelease(benchmark::State& state) {
    Game& game = TheGame();
    std::vector<framework::Asset> loaded;
    loaded.reserve(kAssets);
    for (auto _ : state) {
        for (const auto& path : game.assetPaths)
            Ridgefell::ResourceLoader::LoadAsset(
                path, "Prefab", [&](std::string, framework::Asset asset) { loaded.push_back(std::move(asset)); },
                nullptr);
        // Updates the same manager as the direct benchmark, since these loads are also completed
        // there. The difference between the two is what the loader adds.
        game.RunLoads(loaded);
        for (const auto& asset : loaded) Ridgefell::ResourceLoader::UnloadAsset(asset);
        loaded.clear();
    }
    state.SetItemsProcessed(state.iterations() * kAssets);
}

void BM_GetTextWarm(benchmark::State& state) {
    Game& game = TheGame();
    // Filled before the timed loop, so the lookups never include reading the file.
    Ridgefell::LocalizationRead::Reset();
    Ridgefell::LocalizationRead::Init();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ridgefell::LocalizationRead::GetText(game.keys[i]));
        // Steps through the keys in order and goes from 9,999 back to 0, so the lookups cover the
        // whole table and not one entry that stays in the processor's cache.
        if (++i == game.keys.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LanguageFileRead10000Keys(benchmark::State& state) {
    // Called only so that the files and framework exist before timing starts.
    TheGame();
    for (auto _ : state) {
        // Drops the tables so that Init has to read the file again; its own cost is part of the
        // figure.
        Ridgefell::LocalizationRead::Reset();
        Ridgefell::LocalizationRead::Init();
        benchmark::DoNotOptimize(Ridgefell::LocalizationRead::GetData().size());
    }
}

}  // namespace

BENCHMARK(BM_ResourceComponentLoadAndRelease)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResourceLoaderLoadAndRelease)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetTextWarm);
BENCHMARK(BM_LanguageFileRead10000Keys)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
