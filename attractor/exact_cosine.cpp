#include "exact_cosine.h"

#include <array>
#include <cstdint>

#include "cosine_step.h"
#include "float_bits.h"
#include "quarter_period_reduction.h"

// cos x from the reduction x = q pi/2 + r, |r| <= pi/4: cos r, -sin r, -cos r or sin r for
// q = 0, 1, 2, 3, each summed from its Taylor series in the 127-bit fixed-point format.
//
// Error bound, in units of 2^-127: with z = r^2 <= (pi/4)^2 < 0.62, the first term left out of
// each series is z^17/(34 + first)! < 2^-139, negligible. Each of the 16 Horner steps truncates
// twice (its coefficient and its product) by at most 1, and the error carried from the steps
// before shrinks by z, so the sums are within 2 / (1 - z) < 5.3 of the exact series at the z
// computed. That z = r * r is itself truncated by at most 1, which moves either series by at
// most 0.5 (its slope in z is at most 1/2 in magnitude). The reduction's error in r, up to 2.3
// either way, moves cos r or sin r by no more than that, and sin r's product with r truncates
// once more, by 1: in all at most 5.3 + 0.5 + 2.3 + 1 < 9.1, so the result is within
// 2^-123.8 < 2^-123 of |cos x|.
//
// Why that decides both roundings: rounding to double goes wrong only where |cos x| lies closer
// to a midpoint between two doubles than the error. bench/cosine_margin.cpp measures the distance
// over all positive floats (the cosine is even): the closest approach is 2^-85.1, at
// x = 645.59729 (bits 0x4421663a), 38 bits away from the error bound; the smallest |cos x| is
// 2^-29.2, at x = 7.72917892e28 (bits 0x6f79be45). The tool ran 10 minutes on two cores.

namespace {

constexpr std::size_t series_terms = 16;
constexpr std::size_t factorial_count = 2 * series_terms + 2;

// 1/k! in the fixed-point format, rounded down: dividing the rounded-down 1/(k-1)! by k rounds
// down exactly once overall, since floor(floor(a / b) / c) = floor(a / (b c)).
constexpr std::array<uint128, factorial_count> inverse_factorials = [] {
    std::array<uint128, factorial_count> table{};
    table[0] = fixed_one;
    for (std::size_t k = 1; k < table.size(); ++k) {
        table[k] = divide_by_small(table[k - 1], static_cast<std::uint32_t>(k)).quotient;
    }
    return table;
}();

// sum over n of (-z)^n / (2n + first)!, n from 0 to series_terms, by Horner's rule. Every partial
// sum is positive, since each coefficient exceeds z times the next one: unsigned arithmetic holds.
uint128 alternating_series(uint128 z, std::size_t first)
{
    uint128 sum = inverse_factorials.at(2 * series_terms + first);
    for (std::size_t n = series_terms; n-- > 0;) {
        sum = subtract(inverse_factorials.at(2 * n + first), multiply_fixed(z, sum));
    }
    return sum;
}

}  // namespace

fixed_point_cosine cosine_in_fixed_point(float x)
{
    const reduced_argument reduced = reduce_to_quarter_period(x);
    const uint128 r = reduced.magnitude;
    const uint128 z = multiply_fixed(r, r);

    const bool odd_quadrant = (reduced.quadrant & 1) != 0;
    const uint128 magnitude =
        odd_quadrant ? multiply_fixed(r, alternating_series(z, 1)) : alternating_series(z, 0);
    // Quadrants 1 and 2 negate; in the odd ones sin r also carries the sign of r.
    const bool negative =
        (reduced.quadrant == 1 || reduced.quadrant == 2) != (odd_quadrant && reduced.negative);
    return {negative, magnitude};
}

significand_64 cosine_rounded_to_double(const fixed_point_cosine& cosine)
{
    return round_to_significant_bits(cosine.magnitude, -fraction_bits, double_precision);
}

float cosine_by_exact_arithmetic(float x)
{
    const fixed_point_cosine cosine = cosine_in_fixed_point(x);
    if (is_zero(cosine.magnitude)) {
        return cosine.negative ? -0.0F : 0.0F;
    }
    // The two roundings of the library path, each exactly once: the cosine to double precision,
    // that double to single.
    return float_from_bits(
        round_and_pack_to_float(cosine.negative, cosine_rounded_to_double(cosine)));
}
