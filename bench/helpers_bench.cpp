// Big-number text and text-to-number parsing over ten million inputs, next to fmt::format and
// std::from_chars on the same inputs.

#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundations/text/Digit.h"
#include "foundations/text/StringExtension.h"

namespace {

// Times three helpers, one that formats numbers and two that parse them, each paired with a
// library routine on the same list. The lists come from fixed seeds and are built on first call.
// They are passed to OverAll as an argument, so they are complete before its timed loop starts,
// and they stay in memory until the program exits.
constexpr std::size_t Count = 10'000'000;

const std::vector<double>& BigNumbers() {
    static const std::vector<double> numbers = [] {
        std::mt19937_64 generator(42);
        // Drawing the exponent spreads the values evenly over the magnitudes from 1 to 1e30; 4.5
        // gives about 31,623. Drawing the values themselves would put nearly all of them near the
        // top.
        std::uniform_real_distribution<double> exponent(0.0, 30.0);
        std::vector<double> values(Count);
        for (double& value : values) value = std::pow(10.0, exponent(generator));
        return values;
    }();
    return numbers;
}

std::vector<std::string> Texts(bool fractions) {
    std::mt19937_64 generator(fractions ? 7 : 8);
    std::uniform_int_distribution<int> number(-1'000'000, 1'000'000);
    std::vector<std::string> texts(Count);
    for (std::string& text : texts) {
        // The mask leaves 0 to 8191 even for a negative draw (-1 gives 8191), so the fraction has
        // no sign, and a draw of 37 is padded to 0037.
        text = fractions ? fmt::format("{}.{:04}", number(generator), number(generator) & 8191)
                         : fmt::format("{}", number(generator));
    }
    return texts;
}

const std::vector<std::string>& IntegerTexts() {
    static const std::vector<std::string> texts = Texts(false);
    return texts;
}

const std::vector<std::string>& FloatTexts() {
    static const std::vector<std::string> texts = Texts(true);
    return texts;
}

// Runs `work` over every input once per iteration.
template <typename Input, typename Work>
void OverAll(benchmark::State& state, const std::vector<Input>& inputs, Work work) {
    for (auto _ : state) {
        // DoNotOptimize keeps each result in use, so the work can't be dropped.
        for (const Input& input : inputs) benchmark::DoNotOptimize(work(input));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * inputs.size()));
}

template <typename Number>
Number FromChars(const std::string& text) {
    // Starts at zero because from_chars leaves the value untouched when it fails.
    Number value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void DigitFormat(benchmark::State& state) {
    OverAll(state, BigNumbers(), [](double value) { return Digit::Format(value); });
}
void FmtFormat(benchmark::State& state) {
    // Four significant digits keep the text short: 1234567 becomes 1.235e+06.
    OverAll(state, BigNumbers(), [](double value) { return fmt::format("{:.4g}", value); });
}
void ToIntParse(benchmark::State& state) {
    OverAll(state, IntegerTexts(), [](const std::string& text) { return Ridgefell::StringExtension::ToInt(text); });
}
void FromCharsInt(benchmark::State& state) { OverAll(state, IntegerTexts(), FromChars<int>); }
void ToFloatParse(benchmark::State& state) {
    OverAll(state, FloatTexts(), [](const std::string& text) { return Ridgefell::StringExtension::ToFloat(text); });
}
void FromCharsFloat(benchmark::State& state) { OverAll(state, FloatTexts(), FromChars<float>); }

}  // namespace

// A single iteration already makes ten million calls.
BENCHMARK(DigitFormat)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FmtFormat)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ToIntParse)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FromCharsInt)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ToFloatParse)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FromCharsFloat)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
