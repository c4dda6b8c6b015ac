// The cost of one formatted result line: the programs' formatting against printf's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "format_result_line.h"

namespace {

// Values of every size a run prints: 0.5 to 1 times a power of ten from 10^0 to 10^39; one
// sample in 40 (those times 10^39) overflows to infinity, as the linear run ends.
std::vector<float> sample_values()
{
    std::vector<float> values;
    std::mt19937 random(1);
    for (int index = 0; index < 4096; ++index) {
        const auto magnitude = static_cast<int>(random() % 40);
        values.push_back(std::uniform_real_distribution<float>(0.5F, 1.0F)(random) *
                         static_cast<float>(std::pow(10.0, magnitude)));
    }
    return values;
}

void format_with_our_digits(benchmark::State& state)
{
    const std::vector<float> values = sample_values();
    char line[max_result_line_length];
    std::size_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(format_result_line(values[index++ & 4095U], line));
        benchmark::ClobberMemory();
    }
}

void format_with_snprintf(benchmark::State& state)
{
    const std::vector<float> values = sample_values();
    char line[64];
    std::size_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(line, sizeof line, "%f \n",
                                               static_cast<double>(values[index++ & 4095U])));
        benchmark::ClobberMemory();
    }
}

BENCHMARK(format_with_our_digits);
BENCHMARK(format_with_snprintf);

}  // namespace

BENCHMARK_MAIN();
