// CSVLoader reading a generated 50 MB table with quoted, comma, doubled-quote and multi-line
// cells (and some Chinese text), next to Python's csv module reading the same file in the same
// run (timed inside Python around open + list(csv.reader(f)), so interpreter start-up is left
// out). Both report bytes per second of the file.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench/BenchFolder.h"
#include "foundations/csv/CSVLoader.h"

namespace {

constexpr std::size_t kTargetBytes = 50u * 1024 * 1024;

const std::filesystem::path& TablePath() {
    static const std::filesystem::path path = [] {
        const auto file = bench_support::BenchRoot() / "ridgefell-csv-bench.csv";
        std::mt19937 random(7);
        const char* words[] = {"ride", "lift", "山地", "bike", "trail", "雪道", "jump", "lake"};
        std::string text;
        text.reserve(kTargetBytes + 1024);
        text += "# generated table\n";
        for (int row = 0; text.size() < kTargetBytes; ++row) {
            text += std::to_string(row) + ",";
            text += words[random() % 8];
            text += ",";
            text += std::to_string(random() % 100000) + "." + std::to_string(random() % 100) + ",";
            switch (random() % 4) {
                case 0: text += "\"a, b and c\""; break;
                case 1: text += "\"say \"\"hi\"\" there\""; break;
                case 2: text += "\"first line\nsecond line\""; break;
                default: text += "plain"; break;
            }
            text += ",";
            for (int i = 0; i < 6; ++i) {
                text += words[random() % 8];
                text += i < 5 ? "," : "\n";
            }
        }
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }();
    return path;
}

double FileBytes() { return static_cast<double>(std::filesystem::file_size(TablePath())); }

void BM_CSVLoaderReadUTF8File(benchmark::State& state) {
    const std::string path = TablePath().string();
    int rows = 0;
    for (auto _ : state) {
        Ridgefell::CSVLoader loader;
        loader.ReadUTF8File(path);
        rows = loader.GetRows();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileBytes()));
}
BENCHMARK(BM_CSVLoaderReadUTF8File)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Runs Python once per iteration; the iteration's time is the time Python reports.
void BM_PythonCsvModule(benchmark::State& state) {
    const std::string command =
        "python3 -c \"import csv,sys,time\n"
        "t=time.perf_counter()\n"
        "f=open(sys.argv[1],newline='',encoding='utf-8')\n"
        "rows=[r for r in csv.reader(f) if not (r and r[0].startswith('#'))]\n"
        "print(time.perf_counter()-t, len(rows))\" " +
        TablePath().string();
    int rows = 0;
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        double seconds = 0;
        if (pipe == nullptr || std::fscanf(pipe, "%lf %d", &seconds, &rows) != 2) {
            if (pipe) pclose(pipe);
            state.SkipWithError("python3 did not run");
            return;
        }
        pclose(pipe);
        state.SetIterationTime(seconds);
    }
    state.counters["rows"] = rows;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileBytes()));
}
BENCHMARK(BM_PythonCsvModule)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
