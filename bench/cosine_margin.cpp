// Measures what the cosine of our own relies on (attractor/exact_cosine.cpp): over every positive
// finite float x, how close |cos x|, as computed in fixed point, comes to a midpoint between two
// doubles, and how small |cos x| gets. Rounding to double is right wherever that distance exceeds
// the computation's error bound, 2^-123. The cosine is even, so the negative floats add nothing.
//
// Prints the ten closest approaches and the smallest magnitude; takes minutes (all 2^31 patterns
// on every core).

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "exact_cosine.h"
#include "float_bits.h"

namespace {

struct approach {
    double log2_distance;  // log2 of the absolute distance to the nearest double midpoint
    std::uint32_t bits;
};

constexpr std::size_t kept = 10;
constexpr std::uint32_t first_infinity = 0x7f800000U;

double to_double(uint128 value)
{
    return std::ldexp(static_cast<double>(value.high), 64) + static_cast<double>(value.low);
}

// The distance from magnitude * 2^-127 to the nearest midpoint of two adjacent doubles, as log2.
// The doubles near it are spaced 2^(top - 52) apart in units of 2^-127, where `top` is the
// position of the magnitude's leading bit, and the midpoints lie halfway between them.
double log2_distance_to_midpoint(uint128 magnitude)
{
    const int below_double = bit_width(magnitude) - 1 - 52;  // bits below the double's last
    const uint128 spacing = shift_left(make_uint128(1), below_double);
    const uint128 remainder = {magnitude.high & subtract(spacing, make_uint128(1)).high,
                               magnitude.low & subtract(spacing, make_uint128(1)).low};
    const uint128 half = shift_right(spacing, 1);
    const uint128 distance =
        less_than(remainder, half) ? subtract(half, remainder) : subtract(remainder, half);
    if (is_zero(distance)) {
        return -HUGE_VAL;
    }
    return std::log2(to_double(distance)) - 127;
}

struct slice_result {
    std::vector<approach> closest;
    approach smallest{0, 0};  // log2 |cos x| and where
};

void keep_closest(std::vector<approach>& closest, approach candidate)
{
    if (closest.size() == kept && candidate.log2_distance >= closest.back().log2_distance) {
        return;
    }
    closest.push_back(candidate);
    std::sort(closest.begin(), closest.end(),
              [](approach a, approach b) { return a.log2_distance < b.log2_distance; });
    if (closest.size() > kept) {
        closest.pop_back();
    }
}

void measure(std::uint32_t first, std::uint32_t last, slice_result& result)
{
    result.smallest = {HUGE_VAL, 0};
    for (std::uint32_t bits = first; bits < last; ++bits) {
        const signed_fixed_point cosine = cosine_in_fixed_point(float_from_bits(bits));
        keep_closest(result.closest, {log2_distance_to_midpoint(cosine.magnitude), bits});
        const double log2_magnitude = std::log2(to_double(cosine.magnitude)) - 127;
        if (log2_magnitude < result.smallest.log2_distance) {
            result.smallest = {log2_magnitude, bits};
        }
    }
}

}  // namespace

int main()
{
    const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    std::vector<slice_result> results(threads);
    std::vector<std::thread> workers;
    const std::uint32_t slice = first_infinity / threads + 1;
    for (unsigned thread = 0; thread < threads; ++thread) {
        const std::uint32_t first = thread * slice;
        const std::uint32_t last =
            std::min<std::uint64_t>(first_infinity, std::uint64_t{first} + slice);
        workers.emplace_back(measure, first, last, std::ref(results[thread]));
    }
    for (std::thread& worker : workers) {
        worker.join();
    }

    std::vector<approach> closest;
    approach smallest{HUGE_VAL, 0};
    for (const slice_result& result : results) {
        for (const approach candidate : result.closest) {
            keep_closest(closest, candidate);
        }
        if (result.smallest.log2_distance < smallest.log2_distance) {
            smallest = result.smallest;
        }
    }
    std::printf("closest approaches of |cos x| to a double midpoint (error bound 2^-123):\n");
    for (const approach& candidate : closest) {
        std::printf("  2^%.1f at x = %.9g (bits 0x%08" PRIx32 ")\n", candidate.log2_distance,
                    static_cast<double>(float_from_bits(candidate.bits)), candidate.bits);
    }
    std::printf("smallest |cos x|: 2^%.1f at x = %.9g (bits 0x%08" PRIx32 ")\n",
                smallest.log2_distance, static_cast<double>(float_from_bits(smallest.bits)),
                smallest.bits);
    return 0;
}
