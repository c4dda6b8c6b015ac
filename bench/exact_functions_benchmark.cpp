// The cost of one call of each function computed in exact arithmetic: the attractor's cosine of
// our own and the correctly rounded functions of g(x), on float patterns spread evenly over all
// 2^32 (each function answers NaN, infinities and the out-of-range ones before any arithmetic).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "correctly_rounded_functions.h"
#include "cosine_step.h"
#include "float_bits.h"

namespace {

// 4096 patterns, 2^20 apart from 0x00012345 on: every sign and exponent in proportion.
std::vector<float> spread_floats()
{
    std::vector<float> values;
    for (std::uint32_t index = 0; index < 4096; ++index) {
        values.push_back(float_from_bits(0x00012345U + (index << 20U)));
    }
    return values;
}

template <float (*function)(float)>
void per_call(benchmark::State& state)
{
    const std::vector<float> values = spread_floats();
    std::size_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(function(values[index++ & 4095U]));
    }
}

}  // namespace

BENCHMARK(per_call<cosine_by_exact_arithmetic>)->Name("cosine_by_exact_arithmetic");
BENCHMARK(per_call<correctly_rounded_cosine>)->Name("correctly_rounded_cosine");
BENCHMARK(per_call<correctly_rounded_sine>)->Name("correctly_rounded_sine");
BENCHMARK(per_call<correctly_rounded_exponential>)->Name("correctly_rounded_exponential");
BENCHMARK(per_call<correctly_rounded_logarithm>)->Name("correctly_rounded_logarithm");
BENCHMARK(per_call<correctly_rounded_square_root>)->Name("correctly_rounded_square_root");

BENCHMARK_MAIN();
