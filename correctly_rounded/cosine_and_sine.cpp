// The correctly rounded cosine and sine: a fast evaluation in 64-bit fixed point, and where its
// error bound cannot decide the rounding, the 128-bit one of exact_arithmetic/.
//
// Fast path, in units of 2^-63 (the format: a 64-bit word w stands for w / 2^63). From the exact
// reduction |x| = q pi/2 + r, |r| <= pi/4, r is cut to 64 bits, at most 1.01 below |r|. z = r^2,
// truncated, is within 1 + 2 |r| 1.01 < 2.6 of the true r^2. The series of cos r and of sin r / r,
// sum of (-z)^n / (2n + first)! for n = 0..10, leave out less than 2^-77; Horner's rule truncates
// each coefficient and each product by at most 1, and the error carried shrinks by z < 0.62, so
// the sum is within 2 / (1 - z) < 5.3 of the series at the z computed, and the slope of either
// series in z, at most 1/2, turns z's error into at most 1.3 more: 6.6 for cos r. sin r = r S
// adds a truncation of 1 and S's error of 1.01 in r, and r < 0.79 scales the sum's 6.6 down to
// 5.2: 7.2. The bound used is 8.
//
// The exact path's bound is 2^-123 (exact_arithmetic/fixed_point_trigonometry.cpp), 16 units of
// its format.

#include <array>
#include <cmath>
#include <cstdint>

#include "correctly_rounded_functions.h"
#include "correctly_rounded_paths.h"
#include "fixed_point_trigonometry.h"
#include "float_bits.h"
#include "invalid_operation.h"
#include "quarter_period_reduction.h"
#include "rounding_with_error.h"

namespace {

constexpr int fast_fraction_bits = 63;
constexpr std::uint64_t fast_one = std::uint64_t{1} << 63U;
constexpr std::uint64_t fast_error = 8;
constexpr std::size_t fast_series_terms = 10;
constexpr std::uint64_t exact_error = 16;

// 1/k! in the 64-bit format, rounded down once (floor(floor(a / b) / c) = floor(a / (b c))).
constexpr std::array<std::uint64_t, 2 * fast_series_terms + 2> fast_inverse_factorials = [] {
    std::array<std::uint64_t, 2 * fast_series_terms + 2> table{};
    table[0] = fast_one;
    for (std::size_t k = 1; k < table.size(); ++k) {
        table[k] = table[k - 1] / k;
    }
    return table;
}();

// The product of two values of the 64-bit format, truncated to it.
std::uint64_t multiply_fast(std::uint64_t left, std::uint64_t right)
{
    const uint128 product = multiply_64(left, right);
    return product.high << 1U | product.low >> 63U;
}

// sum over n of (-z)^n / (2n + first)!, n from 0 to 10; each partial sum is positive.
std::uint64_t fast_alternating_series(std::uint64_t z, std::size_t first)
{
    std::uint64_t sum = fast_inverse_factorials.at(2 * fast_series_terms + first);
    for (std::size_t n = fast_series_terms; n-- > 0;) {
        sum = fast_inverse_factorials.at(2 * n + first) - multiply_fast(z, sum);
    }
    return sum;
}

// cos r or sin |r| in the fast format.
std::uint64_t fast_cosine_or_sine(const reduced_argument& reduced, bool cosine_of_r)
{
    const std::uint64_t r = reduced.magnitude.high;  // |r| 2^63, cut
    const std::uint64_t z = multiply_fast(r, r);
    return cosine_of_r ? fast_alternating_series(z, 0)
                       : multiply_fast(r, fast_alternating_series(z, 1));
}

std::optional<std::uint32_t> fast_float(const reduced_argument& reduced, series_choice choice)
{
    return float_if_decided(choice.negative,
                            make_uint128(fast_cosine_or_sine(reduced, choice.cosine_of_r)),
                            -fast_fraction_bits, make_uint128(fast_error));
}

std::optional<std::uint32_t> exact_float(const signed_fixed_point& value)
{
    return float_if_decided(value.negative, value.magnitude, -fraction_bits,
                            make_uint128(exact_error));
}

float nearest_of_exact(const signed_fixed_point& value)
{
    return float_from_bits(nearest_float(value.negative, value.magnitude, -fraction_bits));
}

// |x| below 2^-12: sin x = x (1 - x^2/6 + ...) differs from x by less than x 2^-26.5, less than
// half the distance to either neighbour of x (at least x 2^-24 / 2 below it, where x is a power of
// two): the sine rounds to x itself.
constexpr float sine_is_x_below = 0x1p-12F;

}  // namespace

std::optional<std::uint32_t> cosine_by_fast_path(float x)
{
    const reduced_argument reduced = reduce_to_quarter_period(x);
    return fast_float(reduced, cosine_series_choice(reduced));
}

std::optional<std::uint32_t> sine_by_fast_path(float x)
{
    const reduced_argument reduced = reduce_to_quarter_period(x);
    return fast_float(reduced, sine_series_choice(reduced, std::signbit(x)));
}

std::optional<std::uint32_t> cosine_by_exact_path(float x)
{
    return exact_float(cosine_in_fixed_point(x));
}

std::optional<std::uint32_t> sine_by_exact_path(float x)
{
    return exact_float(sine_in_fixed_point(x));
}

float correctly_rounded_cosine(float x)
{
    if (std::isnan(x)) {
        return x;
    }
    if (std::isinf(x)) {
        return invalid_operation();
    }
    if (const std::optional<std::uint32_t> fast = cosine_by_fast_path(x)) {
        return float_from_bits(*fast);
    }
    // The exact path decides every float the fast one leaves (the checks over every float).
    return nearest_of_exact(cosine_in_fixed_point(x));
}

float correctly_rounded_sine(float x)
{
    if (std::isnan(x)) {
        return x;
    }
    if (std::isinf(x)) {
        return invalid_operation();
    }
    if (std::fabs(x) < sine_is_x_below) {
        return x;
    }
    if (const std::optional<std::uint32_t> fast = sine_by_fast_path(x)) {
        return float_from_bits(*fast);
    }
    return nearest_of_exact(sine_in_fixed_point(x));
}
