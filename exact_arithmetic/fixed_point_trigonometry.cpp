#include "fixed_point_trigonometry.h"

#include <array>
#include <cmath>
#include <cstdint>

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
// 2^-123.8 < 2^-123 of |cos x|, and the same for |sin x|.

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

series_choice cosine_series_choice(const reduced_argument& reduced)
{
    const bool odd_quadrant = (reduced.quadrant & 1) != 0;
    // Quadrants 1 and 2 negate; in the odd ones sin r also carries the sign of r.
    return {!odd_quadrant,
            (reduced.quadrant == 1 || reduced.quadrant == 2) != (odd_quadrant && reduced.negative)};
}

// sin |x| from the same reduction is sin r, cos r, -sin r or -cos r for q = 0, 1, 2, 3; the sine
// is odd, so x's sign flips the result's.
series_choice sine_series_choice(const reduced_argument& reduced, bool x_negative)
{
    const bool odd_quadrant = (reduced.quadrant & 1) != 0;
    // Quadrants 2 and 3 negate; in the even ones sin r also carries the sign of r.
    const bool negative_for_magnitude =
        (reduced.quadrant >= 2) != (!odd_quadrant && reduced.negative);
    return {odd_quadrant, negative_for_magnitude != x_negative};
}

namespace {

// cos r or sin |r|, within the bound above.
uint128 cosine_or_sine_of_r(const reduced_argument& reduced, bool cosine_of_r)
{
    const uint128 r = reduced.magnitude;
    const uint128 z = multiply_fixed(r, r);
    return cosine_of_r ? alternating_series(z, 0) : multiply_fixed(r, alternating_series(z, 1));
}

}  // namespace

signed_fixed_point cosine_in_fixed_point(float x)
{
    const reduced_argument reduced = reduce_to_quarter_period(x);
    const series_choice choice = cosine_series_choice(reduced);
    return {choice.negative, cosine_or_sine_of_r(reduced, choice.cosine_of_r)};
}

signed_fixed_point sine_in_fixed_point(float x)
{
    const reduced_argument reduced = reduce_to_quarter_period(x);
    const series_choice choice = sine_series_choice(reduced, std::signbit(x));
    return {choice.negative, cosine_or_sine_of_r(reduced, choice.cosine_of_r)};
}
