// The correctly rounded cosine and sine: a fast evaluation in 64-bit fixed point, and where its
// error bound cannot decide the rounding, the 128-bit one of exact_arithmetic/.
//
// The fast path's bound is 8 units of 2^-63 (exact_arithmetic/fast_trigonometry.cpp), the exact
// path's 2^-123 (exact_arithmetic/fixed_point_trigonometry.cpp), 16 units of its format.

#include <cmath>
#include <cstdint>

#include "correctly_rounded_functions.h"
#include "correctly_rounded_paths.h"
#include "fast_trigonometry.h"
#include "fixed_point_trigonometry.h"
#include "float_bits.h"
#include "invalid_operation.h"
#include "quarter_period_reduction.h"
#include "rounding_with_error.h"

namespace {

constexpr std::uint64_t exact_error = 16;

std::optional<std::uint32_t> fast_float(const reduced_argument& reduced, series_choice choice)
{
    return float_if_decided(choice.negative,
                            make_uint128(fast_cosine_or_sine(reduced, choice.cosine_of_r)),
                            -fast_fraction_bits, make_uint128(fast_error));
}

float_with_decision exact_float(const signed_fixed_point& value)
{
    return float_and_decision(value.negative, value.magnitude, -fraction_bits,
                              make_uint128(exact_error));
}

// |x| below 2^-12: sin x = x (1 - x^2/6 + ...) differs from x by less than x 2^-26.5, less than
// half the distance to either neighbour of x (at least x 2^-24 / 2 below it, where x is a power of
// two): the sine rounds to x itself.
constexpr float sine_is_x_below = 0x1p-12F;

}  // namespace

float_with_decision cosine_with_decision(float x)
{
    if (std::isnan(x)) {
        return {float_bits(x), true};
    }
    if (std::isinf(x)) {
        return {float_bits(invalid_operation()), true};
    }
    const reduced_argument reduced = reduce_to_quarter_period(x);
    if (const std::optional<std::uint32_t> fast =
            fast_float(reduced, cosine_series_choice(reduced))) {
        return {*fast, true};
    }
    return exact_float(cosine_in_fixed_point(x));
}

float_with_decision sine_with_decision(float x)
{
    if (std::isnan(x)) {
        return {float_bits(x), true};
    }
    if (std::isinf(x)) {
        return {float_bits(invalid_operation()), true};
    }
    if (std::fabs(x) < sine_is_x_below) {
        return {float_bits(x), true};
    }
    const reduced_argument reduced = reduce_to_quarter_period(x);
    if (const std::optional<std::uint32_t> fast =
            fast_float(reduced, sine_series_choice(reduced, std::signbit(x)))) {
        return {*fast, true};
    }
    return exact_float(sine_in_fixed_point(x));
}

// The exact path decides every float the fast one leaves (the checks over every float).
float correctly_rounded_cosine(float x)
{
    return float_from_bits(cosine_with_decision(x).bits);
}

float correctly_rounded_sine(float x)
{
    return float_from_bits(sine_with_decision(x).bits);
}
