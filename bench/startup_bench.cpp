// The game's start-up as a player meets it, run as the executable on the built application
// package: the cold start (process start to the scripts' first frame) with the base archive
// already unpacked, and the first launch's unpack of the sample base archive, beside `unzip -q`
// of the same archive in the same run. Wall time per run; the peak resident memory of the child
// process as the counter "peak_kb".

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "tests/app/GameProcess.h"

namespace {

namespace fs = std::filesystem;

const std::string kPackage = RIDGEFELL_PACKAGE_DIR;
const std::string kArchive = kPackage + "/assets/assetpack/base.zip";

// Runs the game on the data folder until `marker` appears in its output, then asks it to quit;
// the time is that to the marker.
double RunGameUntil(const std::string& data, const std::string& marker, long& peakKb) {
    const auto start = std::chrono::steady_clock::now();
    double seconds = 0;
    const auto run = app_testing::RunProcess(
        RIDGEFELL_EXECUTABLE, {"--frames", "0", "--data", data, "--game", kPackage}, [&](const std::string& output) {
            if (output.find(marker) == std::string::npos) return false;
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            return true;
        });
    peakKb = run.peakMemoryKb;
    return seconds;
}

void Report(benchmark::State& state, long peakKb) {
    state.counters["peak_kb"] = benchmark::Counter(static_cast<double>(peakKb));
    state.SetLabel(bench_support::MediumLabel());
}

// The scripts' first frame: the bundle's start asks the (absent) local save service for the last
// upload, whose refused connection is logged a moment later.
const std::string kFirstScriptFrame = "WebRequest to http://127.0.0.1:8765/v1/get_info failed";

void BM_ColdStartToFirstScriptFrame(benchmark::State& state) {
    bench_support::BenchFolder folder("cold-start");
    long peakKb = 0;
    RunGameUntil(folder.File("data"), kFirstScriptFrame, peakKb);  // the first launch unpacks
    for (auto _ : state) state.SetIterationTime(RunGameUntil(folder.File("data"), kFirstScriptFrame, peakKb));
    Report(state, peakKb);
}
BENCHMARK(BM_ColdStartToFirstScriptFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The first launch up to the end of its unpack (the line the unpack prints when it is done).
void BM_FirstLaunchUnpack(benchmark::State& state) {
    bench_support::BenchFolder folder("first-launch");
    long peakKb = 0;
    int run = 0;
    for (auto _ : state)
        state.SetIterationTime(RunGameUntil(folder.File("data" + std::to_string(run++)), "loading: unpack 100%", peakKb));
    Report(state, peakKb);
}
BENCHMARK(BM_FirstLaunchUnpack)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Reference: the same archive unpacked by unzip, as its own process.
void BM_UnzipReference(benchmark::State& state) {
    bench_support::BenchFolder folder("unzip");
    long peakKb = 0;
    int run = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto result = app_testing::RunProcess(
            "/usr/bin/unzip", {"-q", kArchive, "-d", folder.File("out" + std::to_string(run++))});
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        peakKb = result.peakMemoryKb;
    }
    Report(state, peakKb);
}
BENCHMARK(BM_UnzipReference)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
